#pragma once

#include <ZUKBagRep.h>
#include <ZUKI2DCurve.h>

#include <optional>

namespace plexor
{

/// The plane of the sketch being edited, in its editor's space; none without either.
std::optional<ZUKMathPlane> GetActiveSketchPlane();

/// The piece of a sketch curve that a curvilinear constraint measures.
class CurvilinearArc
{
public:
    struct Middle
    {
        Vec2 point;
        Vec2 tangent; ///< in the sense of the measure, from the first point to the second; not a unit vector
    };

    /// None unless these are a sketch curve and two sketch points.
    static std::optional<CurvilinearArc> Between(IUnknown* curve, IUnknown* point1, IUnknown* point2);

    std::optional<Middle> GetMiddle() const;

    /// The arc on the sketch's plane, with an arrow on its middle if wanted.
    ZUKGraphicOwner<ZUK3DBagRep> BuildRep(const ZUKMathPlane& plane, const ZUKGraphicAttributeSet& attributes,
                                          bool withArrow) const;

private:
    CurvilinearArc(ZUKI2DCurve_var curve, double start, double end);

    /// Null for a curve that is neither a circle nor an ellipse.
    ZUKGraphicOwner<ZUK2DRep> BuildRoundRep() const;
    ZUKGraphicOwner<ZUK2DRep> BuildPieces(const ZUKGraphicAttributeSet& attributes) const;

    ZUKI2DCurve_var _Curve;
    double _Start;
    double _End;
    double _Wrap; ///< the period when the arc runs over the seam, else 0
};

} // namespace plexor
