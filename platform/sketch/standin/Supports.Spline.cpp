/*
 * Fits a natural cubic spline through points, then evaluates, differentiates and inverts it.
 * `Through` places the knots and has their second derivatives solved once; nothing else is stored.
 * `GetCubic` derives a span's polynomial from two knots at each call, so `At` and `Invert` work on
 * the same curve.
 */
#include "sketch/standin/Supports.h"
#include "sketch/standin/Roots.h"

namespace plexor
{

std::optional<SplineSupport> SplineSupport::Through(std::span<const Vec2> points)
{
    if (points.size() < 2)
        return std::nullopt;

    SplineSupport spline;
    spline._Knots.reserve(points.size());
    spline._Knots.push_back({0, points.front(), {}});
    for (const Vec2& point : points.subspan(1))
    {
        const Knot& last = spline._Knots.back();
        const double t = last.t + Distance(last.point, point);
        // Negated so that a distance that is not a number is refused too. Every width that is
        // divided by later is thus above `SmallestSize`.
        if (!(t - last.t > SmallestSize))
            return std::nullopt;
        spline._Knots.push_back({t, point, {}});
    }
    spline.SolveSecondDerivatives();
    return spline;
}

/// A continuous tangent at every inner knot gives a tridiagonal system: eliminate forwards, then substitute backwards.
void SplineSupport::SolveSecondDerivatives()
{
    // Needs at least two knots, which `Through` ensures: with one, `last - 1` below would wrap
    // round. With exactly two, neither loop runs and the spline is a straight line.
    const size_t last = _Knots.size() - 1;
    std::vector<double> upper(last, 0.0);
    for (size_t i = 1; i < last; ++i)
    {
        const Knot& previous = _Knots[i - 1];
        const Knot& next = _Knots[i + 1];
        Knot& knot = _Knots[i];

        const double before = knot.t - previous.t;
        const double after = next.t - knot.t;
        const Vec2 kink = (next.point - knot.point) / after - (knot.point - previous.point) / before;
        // For (0, 0), (3, 4), (3, 10) the knots lie at 0, 5 and 11, the kink is (-0.6, 0.2) and
        // the pivot 2 * (5 + 6) = 22, so the inner second derivative is (-3.6, 1.2) / 22.
        const double pivot = 2 * (before + after) - before * upper[i - 1];
        upper[i] = after / pivot;
        knot.secondDerivative = (kink * 6 - previous.secondDerivative * before) / pivot;
    }
    for (size_t i = last - 1; i > 0; --i)
        _Knots[i].secondDerivative = _Knots[i].secondDerivative - _Knots[i + 1].secondDerivative * upper[i];
}

/// The coefficients of a span in powers of the parameter's distance from its first knot.
std::array<Vec2, 4> SplineSupport::GetCubic(size_t span) const
{
    const Knot& from = _Knots[span];
    const Knot& to = _Knots[span + 1];
    const double width = to.t - from.t;
    return {from.point,
            (to.point - from.point) / width - (from.secondDerivative * 2 + to.secondDerivative) * (width / 6),
            from.secondDerivative / 2, (to.secondDerivative - from.secondDerivative) / (6 * width)};
}

std::vector<Vec2> SplineSupport::GetPoints() const
{
    std::vector<Vec2> points;
    points.reserve(_Knots.size());
    for (const Knot& knot : _Knots)
        points.push_back(knot.point);
    return points;
}

Vec2 SplineSupport::At(double t, int order) const
{
    // The end knots are left out of the search, so a parameter outside the spline extends the
    // first or last cubic, and the last knot itself belongs to the last span.
    const auto next =
        std::partition_point(_Knots.begin() + 1, _Knots.end() - 1, [t](const Knot& knot) { return knot.t <= t; });
    const auto span = static_cast<size_t>(next - _Knots.begin() - 1);
    const std::array<Vec2, 4> c = GetCubic(span);
    const double s = t - _Knots[span].t;
    switch (order)
    {
    case 0:
        return c[0] + (c[1] + (c[2] + c[3] * s) * s) * s;
    case 1:
        return c[1] + (c[2] * 2 + c[3] * (3 * s)) * s;
    case 2:
        return c[2] * 2 + c[3] * (6 * s);
    default:
        return c[3] * 6;
    }
}

double SplineSupport::Invert(Vec2 p) const
{
    Smallest nearest;
    // The knots cover the ends of the spans and give the test below a distance to beat from the
    // start.
    for (const Knot& knot : _Knots)
        nearest.Offer(knot.t, Distance(knot.point, p));

    for (size_t span = 0; span + 1 < _Knots.size(); ++span)
    {
        const Knot& from = _Knots[span];
        const Knot& to = _Knots[span + 1];
        const double width = to.t - from.t;

        // A span is no farther from its chord than its second derivative allows, which rules most spans out at once.
        const double bulge = std::max(Norm(from.secondDerivative), Norm(to.secondDerivative)) * width * width / 8;
        const Vec2 chord = (to.point - from.point) / width;
        const Vec2 foot = from.point + chord * std::clamp(Dot(p - from.point, chord), 0.0, width);
        if (Distance(foot, p) - bulge > nearest.measure)
            continue;

        std::array<Vec2, 4> c = GetCubic(span);
        c[0] = c[0] - p;
        // Half the slope of the squared distance: the cubic, taken relative to p, times its
        // derivative, hence degree 3 + 2 = 5 and six coefficients.
        Polynomial<6> distanceSlope{};
        for (size_t i = 0; i < c.size(); ++i)
            for (size_t j = 1; j < c.size(); ++j)
                distanceSlope[i + j - 1] += static_cast<double>(j) * Dot(c[i], c[j]);
        VisitRoots(distanceSlope, 0, width,
                   [&](double s) { nearest.Offer(from.t + s, Distance(At(from.t + s, 0), p)); });
    }
    return nearest.t;
}

} // namespace plexor
