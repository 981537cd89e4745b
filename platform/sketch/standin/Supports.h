/// The unbounded geometries that carry the curves of a sketch. Each has the same two operations:
///   At(t, order)  the point (order 0) or a derivative (1 to 3) at any parameter;
///   Invert(p)     the parameter of the point nearest to p.
#pragma once

#include <ZUKMathVector.h>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace plexor
{

/// A length, radius or axis at or below this makes a curve degenerate.
constexpr double SmallestSize = 1e-9;

/// origin + t * direction, with a unit direction.
struct ZUK_EXPORT LineSupport
{
    Vec2 origin;
    Vec2 direction;

    Vec2 At(double t, int order) const;
    double Invert(Vec2 p) const;
};

/// centre + radius * (cos t, sin t).
struct ZUK_EXPORT CircleSupport
{
    Vec2 centre;
    double radius;

    Vec2 At(double t, int order) const;
    double Invert(Vec2 p) const;
};

/// (a cos t, b sin t) in the frame of the unit vector `axis`. Either radius may be the larger.
struct ZUK_EXPORT EllipseSupport
{
    Vec2 centre;
    Vec2 axis;
    double a;
    double b;

    Vec2 At(double t, int order) const;
    double Invert(Vec2 p) const;
};

/// (t^2 / p, t) in the frame of the unit vector `axis`; p is four focal distances.
struct ZUK_EXPORT ParabolaSupport
{
    Vec2 apex;
    Vec2 axis;
    double p;

    Vec2 GetFocus() const { return apex + axis * (p / 4); }
    Vec2 At(double t, int order) const;
    double Invert(Vec2 point) const;
};

/// (a cosh t, b sinh t) in the frame of the unit vector `axis`: one branch only.
struct ZUK_EXPORT HyperbolaSupport
{
    Vec2 centre;
    Vec2 axis;
    double a;
    double b;

    Vec2 At(double t, int order) const;
    double Invert(Vec2 p) const;
};

/// What a conic arc must satisfy. There may be more than it needs.
struct ConicConditions
{
    Vec2 start;
    Vec2 end;
    std::optional<Vec2> startTangent = {}; ///< unoriented, of any length
    std::optional<Vec2> endTangent = {};
    std::array<std::optional<Vec2>, 3> passingPoints = {};
    std::optional<double> excentricity =
        {}; ///< the squared middle weight; counts only with two tangents and no passing point
};

/// A conic of any family, whose arc runs from t = -1 through its shoulder at t = 0 to t = 1.
///
/// The parameter is proportional to the angle on an ellipse and to its hyperbolic twin on a hyperbola. Unlike the
/// rational form it has no pole and spreads evenly over a long arc; unlike a centre and two axes it stays accurate next
/// to the parabola.
struct ZUK_EXPORT ConicSupport
{
    Vec2 middle;    ///< of the chord
    Vec2 halfChord; ///< from the middle to the end
    Vec2 rise;      ///< from the middle to the shoulder
    double bend;    ///< the squared half sweep: positive on an ellipse, 0 on a parabola, negative on a hyperbola

    /// Nothing when the conditions are too few, or give a degenerate conic or no finite arc that holds the passing
    /// points.
    static std::optional<ConicSupport> Through(const ConicConditions& conditions);

    Vec2 At(double t, int order) const;
    double Invert(Vec2 p) const;
};

/// The natural cubic spline through some points, with their accumulated distances as parameters. Invert stays between
/// its ends.
class ZUK_EXPORT SplineSupport
{
public:
    /// Nothing for fewer than two points, or when two neighbours coincide.
    static std::optional<SplineSupport> Through(std::span<const Vec2> points);

    std::vector<Vec2> GetPoints() const;
    int GetSpanCount() const { return static_cast<int>(_Knots.size()) - 1; }
    double GetLastParameter() const { return _Knots.back().t; }

    Vec2 At(double t, int order) const;
    double Invert(Vec2 p) const;

private:
    struct Knot
    {
        double t;
        Vec2 point;
        Vec2 secondDerivative;
    };

    void SolveSecondDerivatives();
    std::array<Vec2, 4> GetCubic(size_t span) const;

    std::vector<Knot> _Knots;
};

} // namespace plexor
