/// The words in which the library's sources speak of the sketch plane: `Vec2`, its tolerances, lines and circles.
#pragma once

#include <ZUKMathVector.h>
#include <ZUKSktGeometricTolerances.h>
#include <ZUKSktGeometricToolbox.h>

#include <optional>

namespace plexor
{

using Tolerances = ZUKSktGeometricTolerances;
using Geometry = ZUKSktGeometricToolbox;

/// Whether two positions are the same within the resolution.
inline bool Coincide(Vec2 a, Vec2 b)
{
    return Distance2(a, b) <= Tolerances::GetResolution2();
}

/// The unit vector from one position to another; none when they coincide.
inline std::optional<Vec2> DirectionBetween(Vec2 from, Vec2 to)
{
    if (!(Distance2(from, to) > Tolerances::GetResolution2()))
        return std::nullopt;
    return Normalized(to - from);
}

/// Both are unit vectors, in either sense.
inline bool AreParallel(Vec2 a, Vec2 b)
{
    return std::abs(Cross(a, b)) < Tolerances::GetAngle();
}

/// Both are unit vectors.
inline bool ArePerpendicular(Vec2 a, Vec2 b)
{
    return std::abs(Dot(a, b)) < Tolerances::GetAngle();
}

/// From u to v, counter-clockwise, in [0, 2 pi].
inline double AngleBetween(Vec2 u, Vec2 v)
{
    return Geometry::AngleVectVect(u.data(), v.data());
}

/// A position argument that the caller may have left null.
inline std::optional<Vec2> OptionalPoint(const double* coords)
{
    return coords ? std::optional(Vec2(coords)) : std::nullopt;
}

/// The other way round: the array for an operation that takes null for "no position".
inline const double* DataOrNull(const std::optional<Vec2>& point)
{
    return point ? point->data() : nullptr;
}

/// An unbounded line.
struct Line2
{
    Vec2 origin;
    Vec2 dir; ///< a unit vector

    Vec2 At(double parameter) const { return origin + parameter * dir; }
    double ParameterOf(Vec2 point) const { return Dot(point - origin, dir); }
    Vec2 Foot(Vec2 point) const { return At(ParameterOf(point)); }
    /// Positive on the left.
    double SignedDistanceTo(Vec2 point) const { return Cross(dir, point - origin); }
    double DistanceTo(Vec2 point) const { return std::abs(SignedDistanceTo(point)); }
};

struct Circle2
{
    Vec2 centre;
    double radius = 0;

    double DistanceTo(Vec2 point) const { return std::abs(Distance(point, centre) - radius); }
};

/// Whether two circles are the same within the resolution, centre and radius.
inline bool AreSameCircle(const Circle2& a, const Circle2& b)
{
    return Distance(a.centre, b.centre) < Tolerances::GetResolution() &&
           std::abs(a.radius - b.radius) < Tolerances::GetResolution();
}

/// Where a point that a line or a circle holds meets a circle that must hold it too. Crossing curves give their true
/// crossings, however nearly they touch; curves that miss each other by no more than the resolution give one point,
/// on the circle or between the nearest points of two circles; others none. The toolbox's intersections instead take
/// curves within a band of touching as tangent, and their contact then lies off a curve, or far from where two
/// circles through the same points truly cross.
struct CircleCuts
{
    int count = 0;
    Vec2 points[2];

    /// The crossing farther from the line's origin comes first.
    static CircleCuts Of(const Line2& line, const Circle2& circle)
    {
        const double foot = line.ParameterOf(circle.centre);
        const double gap = line.DistanceTo(circle.centre) - circle.radius;
        if (!(gap <= Tolerances::GetResolution()))
            return {};
        if (gap >= 0)
            return {1, {circle.centre + circle.radius * Normalized(line.At(foot) - circle.centre)}};

        const double halfChord = std::sqrt((2 * circle.radius + gap) * -gap);
        const double far = foot <= 0 ? -halfChord : halfChord;
        return {2, {line.At(foot + far), line.At(foot - far)}};
    }

    /// Concentric circles give none. The crossing on the left of the line from the first centre to the second comes
    /// first.
    static CircleCuts Of(const Circle2& first, const Circle2& second)
    {
        const double apart = Distance(first.centre, second.centre);
        if (!(apart > 0))
            return {};
        const Vec2 towards = (second.centre - first.centre) / apart;
        const double outside = apart - (first.radius + second.radius);
        const double inside = std::abs(first.radius - second.radius) - apart;
        const double gap = std::max(outside, inside);
        if (!(gap <= Tolerances::GetResolution()))
            return {};
        if (gap >= 0)
        {
            // The nearest points lie on the line of the centres: facing each other when the circles lie side by side,
            // on the same side when one holds the other.
            const bool sideBySide = outside >= inside;
            const Vec2 out = sideBySide || first.radius >= second.radius ? towards : -towards;
            const Vec2 near = first.centre + first.radius * out;
            return {1, {Midpoint(near, second.centre + second.radius * (sideBySide ? -out : out))}};
        }

        const double along =
            (Square(apart) + (first.radius - second.radius) * (first.radius + second.radius)) / (2 * apart);
        const double half = std::sqrt(std::max(0.0, (first.radius - along) * (first.radius + along)));
        const Vec2 foot = first.centre + along * towards;
        const Vec2 across = half * Perpendicular(towards);
        return {2, {foot + across, foot - across}};
    }
};

} // namespace plexor
