/*
 * Moves a curve's ends to new points without changing its shape. The old and new chords give one
 * turn, scale and shift, which is applied to the data of whichever support the curve has; a line
 * is simply rebuilt.
 */
#include "sketch/standin/Curve.h"

using namespace plexor;

namespace
{

/// Takes `from` to `to`, and turns and scales about it as the complex number `factor` does.
struct Similarity
{
    Vec2 from;
    Vec2 to;
    Vec2 factor;

    Vec2 OfVector(Vec2 v) const { return factor.x() * v + factor.y() * Perpendicular(v); }
    Vec2 OfPoint(Vec2 p) const { return to + OfVector(p - from); }
    // Stays a unit vector, as the scale goes into the lengths.
    Vec2 OfAxis(Vec2 axis) const { return Normalized(OfVector(axis)); }
    double OfLength(double length) const { return length * Norm(factor); }
};

} // namespace

std::optional<Curve> Curve::StretchedBetween(Vec2 start, Vec2 end) const
{
    if (std::holds_alternative<LineSupport>(_Support))
        return MakeSegment(start, end);

    const Vec2 chord = _End - _Start;
    // New chord over old as complex numbers: (2, 0) becoming (0, 4) gives (0, 2), a quarter turn
    // at double size. A closed curve has no chord, so it only shifts.
    const Vec2 factor = Norm(chord) > SmallestSize
                            ? Vec2(Dot(chord, end - start), Cross(chord, end - start)) / Norm2(chord)
                            : Vec2(1, 0);
    // Anchors at the end when the start is kept; otherwise a closed curve would not follow its
    // moved end.
    const Similarity map = start == _Start ? Similarity{_End, end, factor} : Similarity{_Start, start, factor};

    // A circle has no axis to carry the turn, so its angles take it.
    if (const auto* circle = std::get_if<CircleSupport>(&_Support))
        return Make(CircleSupport{map.OfPoint(circle->centre), map.OfLength(circle->radius)}, _T0 + AngleOf(factor),
                    _T1 + AngleOf(factor));
    if (const auto* ellipse = std::get_if<EllipseSupport>(&_Support))
        return WithSupport(EllipseSupport{map.OfPoint(ellipse->centre), map.OfAxis(ellipse->axis),
                                          map.OfLength(ellipse->a), map.OfLength(ellipse->b)});
    if (const auto* parabola = std::get_if<ParabolaSupport>(&_Support))
        return WithSupport(
            ParabolaSupport{map.OfPoint(parabola->apex), map.OfAxis(parabola->axis), map.OfLength(parabola->p)});
    if (const auto* branch = std::get_if<HyperbolaSupport>(&_Support))
        return WithSupport(HyperbolaSupport{map.OfPoint(branch->centre), map.OfAxis(branch->axis),
                                            map.OfLength(branch->a), map.OfLength(branch->b)});
    if (const auto* conic = std::get_if<ConicSupport>(&_Support))
        return WithSupport(ConicSupport{map.OfPoint(conic->middle), map.OfVector(conic->halfChord),
                                        map.OfVector(conic->rise), conic->bend});

    std::vector<Vec2> points = As<SplineSupport>().GetPoints();
    for (Vec2& point : points)
        point = map.OfPoint(point);
    const std::optional<SplineSupport> spline = SplineSupport::Through(points);
    // The parameters grow with the curve: at double size, 0 to 10 becomes 0 to 20.
    return spline ? Make(*spline, _Sense, map.OfLength(_T0), map.OfLength(_T1)) : std::nullopt;
}
