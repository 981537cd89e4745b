/// The locus of a direction candidate as a value, to project on and to intersect.
#pragma once

#include "geometry/Planar.h"
#include "geometry/ToolboxAlgebra.h"

#include <QVDCurve2D.h>

#include <algorithm>
#include <array>
#include <variant>

class ZUKSktConstraint;

namespace plexor
{

struct LineLocus : Line2
{
    std::optional<std::array<double, 2>> range;

    const double* Limits() const { return range ? range->data() : nullptr; }
    /// Whether the foot of the point lies within the range, if there is one.
    bool Holds(Vec2 point) const { return IsParamInLimits(ParameterOf(point), Limits()); }
};

struct CentredConic
{
    Vec2 centre;
    double angle = 0;
    double radiusA = 0;
    double radiusB = 0;
};

struct EllipseLocus : CentredConic
{
};

struct HyperbolaLocus : CentredConic
{
};

struct ParabolaLocus
{
    Vec2 apex;
    Vec2 focus;
};

using CurveLocus = ZUKHandle<QVDCurve2D>;

using Locus = std::variant<LineLocus, Circle2, EllipseLocus, HyperbolaLocus, ParabolaLocus, CurveLocus>;

/// `S_OK` when the candidate has a locus in its present state.
HRESULT ReadLocus(const ZUKSktConstraint& candidate, Locus& locus);

/// The nearest point of the locus, or one of them. Only a model curve may give none.
HRESULT Project(const Locus& locus, Vec2 point, Vec2& foot);

/// What an intersection of `ZUKSktGeometricToolbox` fills in.
struct Crossings
{
    int count = 1;
    double coords[4] = {};

    Vec2 First() const { return Vec2(coords); }
    Vec2 Last() const { return Vec2(count == 2 ? coords + 2 : coords); }

    /// Drops those that fail the test; false when none is left.
    template <class Test>
    bool Keep(Test holds)
    {
        int kept = 0;
        for (int index = 0; index < std::min(count, 2); ++index)
        {
            if (const Vec2 point(coords + 2 * index); holds(point))
                Store(coords + 2 * kept++, point);
        }
        count = kept;
        return kept > 0;
    }
};

/// The nearer to `target`; on a tie, `preferred`.
inline Vec2 Nearer(Vec2 preferred, Vec2 other, Vec2 target)
{
    return Distance2(other, target) < Distance2(preferred, target) ? other : preferred;
}

} // namespace plexor
