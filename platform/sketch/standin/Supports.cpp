/*
 * Evaluates lines, circles, ellipses, parabolas and hyperbolas, and finds the parameter nearest to
 * a point. The line and the circle invert directly. The other three take the point into their own
 * frame, fold it to a non-negative y, search a bracket for the root of half the squared distance's
 * slope, and give the sign back at the end. Axes must be unit vectors, since neither frame
 * conversion divides by their length.
 */
#include "sketch/standin/Supports.h"

#include "sketch/standin/Roots.h"

namespace plexor
{
namespace
{

constexpr double QuarterTurn = ZUKPI / 2;

Vec2 ToFrame(Vec2 origin, Vec2 axis, Vec2 point)
{
    return {Dot(axis, point - origin), Cross(axis, point - origin)};
}

/// The origin only counts for a point, not for a derivative.
Vec2 FromFrame(Vec2 origin, Vec2 axis, Vec2 local, int order)
{
    const Vec2 offset = axis * local.x() + Perpendicular(axis) * local.y();
    return order == 0 ? origin + offset : offset;
}

// Each derivative of (cos t, sin t) is the one before it turned by a quarter, so the order is just
// the number of turns.
Vec2 OnUnitCircle(double t, int order)
{
    Vec2 point = UnitVector(t);
    for (int i = 0; i < order; ++i)
        point = Perpendicular(point);
    return point;
}

} // namespace

Vec2 LineSupport::At(double t, int order) const
{
    if (order == 0)
        return origin + direction * t;
    return order == 1 ? direction : Vec2();
}

double LineSupport::Invert(Vec2 p) const
{
    return Dot(p - origin, direction);
}

Vec2 CircleSupport::At(double t, int order) const
{
    const Vec2 offset = OnUnitCircle(t, order) * radius;
    return order == 0 ? centre + offset : offset;
}

double CircleSupport::Invert(Vec2 p) const
{
    return AngleOf(p - centre);
}

Vec2 EllipseSupport::At(double t, int order) const
{
    const Vec2 unit = OnUnitCircle(t, order);
    return FromFrame(centre, axis, {a * unit.x(), b * unit.y()}, order);
}

// The three conics below are symmetric, so their nearest point lies on the side of the given one. There the slope of
// the distance rises through zero exactly once.

double EllipseSupport::Invert(Vec2 p) const
{
    const Vec2 local = ToFrame(centre, axis, p);
    const double ax = a * std::abs(local.x());
    const double by = b * std::abs(local.y());
    const double spread = b * b - a * a;
    const auto distanceSlope = [&](double t)
    {
        const double cos = std::cos(t);
        const double sin = std::sin(t);
        return Sample{spread * sin * cos + ax * sin - by * cos, spread * (cos * cos - sin * sin) + ax * cos + by * sin};
    };
    // The slope is -by at 0 and ax at the quarter turn, so the two ends bracket the root.
    const double t = FindRisingRoot(distanceSlope, 0, QuarterTurn);
    // Unfolds the result: 0.3 becomes about 2.84 for a point on the left, and -2.84 if it also
    // lies below the axis.
    return std::copysign(local.x() < 0 ? ZUKPI - t : t, local.y());
}

Vec2 ParabolaSupport::At(double t, int order) const
{
    const std::array<Vec2, 4> local = {Vec2(t * t / p, t), Vec2(2 * t / p, 1), Vec2(2 / p, 0), Vec2()};
    return FromFrame(apex, axis, local.at(order), order);
}

double ParabolaSupport::Invert(Vec2 point) const
{
    const Vec2 local = ToFrame(apex, axis, point);
    const double y = std::abs(local.y());
    const Polynomial<4> distanceSlope = {-y, 1 - 2 * local.x() / p, 0, 2 / (p * p)};
    // Here the curve has reached the point in both coordinates, so the slope is not negative. With
    // p = 4 and the point (4, 1) this gives 4, where the slope is -1 - 4 + 8 = 3.
    const double beyond = std::max(y, std::sqrt(p * std::max(local.x(), 0.0)));
    return std::copysign(FindRisingRoot([&](double t) { return Evaluate(distanceSlope, t); }, 0, beyond), local.y());
}

Vec2 HyperbolaSupport::At(double t, int order) const
{
    const double cosh = std::cosh(t);
    const double sinh = std::sinh(t);
    return FromFrame(centre, axis, order % 2 == 0 ? Vec2(a * cosh, b * sinh) : Vec2(a * sinh, b * cosh), order);
}

double HyperbolaSupport::Invert(Vec2 p) const
{
    const Vec2 local = ToFrame(centre, axis, p);
    // Unlike y, x keeps its sign: there is only this one branch to be nearest to, even for a point
    // behind the centre.
    const double ax = a * local.x();
    const double by = b * std::abs(local.y());
    const double spread = a * a + b * b;
    const auto distanceSlope = [&](double t)
    {
        const double cosh = std::cosh(t);
        const double sinh = std::sinh(t);
        return Sample{spread * sinh * cosh - ax * sinh - by * cosh,
                      spread * (cosh * cosh + sinh * sinh) - ax * cosh - by * sinh};
    };
    // With sinh t at this value the slope is at least |ax| (cosh t - sinh t), which is never
    // negative.
    const double beyond = std::asinh((std::abs(ax) + by) / spread);
    return std::copysign(FindRisingRoot(distanceSlope, 0, beyond), local.y());
}

} // namespace plexor
