/*
 * Builds trimmed curves and answers questions about them: a support is read at sense times t, over
 * an increasing range from t0 to t1. The public factories all end in the private Make, which
 * checks support and range, turns a falling range round and stores the ends and the box. Changed
 * copies go through it again, so they meet the same conditions. Ends known beforehand then replace
 * the evaluated ones, and the box follows them. Distance and length work on At and its first
 * derivative, with shortcuts where the speed is constant.
 */
#include "sketch/standin/Curve.h"

#include "sketch/standin/Roots.h"

namespace plexor
{
namespace
{

/// Angles closer than this differ by rounding only.
constexpr double AngleNoise = 1e-9;

/// Into [0, 2 pi).
double Fold(double angle)
{
    // Takes off whole turns, rounding down, so -pi/2 loses -1 turn and becomes 3 pi/2.
    const double folded = angle - ZUK2PI * std::floor(angle / ZUK2PI);
    // A tiny negative angle such as -1e-20 rounds to exactly 2 pi above, which lies outside the
    // half-open range; it becomes 0.
    return folded < 0 || folded >= ZUK2PI ? 0 : folded;
}

bool IsSize(double size)
{
    // NaN fails both comparisons, so it counts as no size.
    return size > SmallestSize && size < ZUKMathInfinite;
}

bool IsAxis(Vec2 axis)
{
    // Tells a unit vector from a zero or NaN one; it does not check that the length is exactly 1.
    return Norm(axis) > 0.5;
}

struct IsProper
{
    bool operator()(const LineSupport& line) const { return IsAxis(line.direction); }
    bool operator()(const CircleSupport& circle) const { return IsSize(circle.radius); }
    bool operator()(const EllipseSupport& ellipse) const
    {
        return IsAxis(ellipse.axis) && IsSize(ellipse.a) && IsSize(ellipse.b);
    }
    bool operator()(const ParabolaSupport& parabola) const { return IsAxis(parabola.axis) && IsSize(parabola.p); }
    bool operator()(const HyperbolaSupport& branch) const
    {
        return IsAxis(branch.axis) && IsSize(branch.a) && IsSize(branch.b);
    }
    bool operator()(const ConicSupport& conic) const { return IsSize(Norm(conic.halfChord)); }
    bool operator()(const SplineSupport&) const { return true; }
};

bool IsPeriodicSupport(const Curve::Support& support)
{
    return std::holds_alternative<CircleSupport>(support) || std::holds_alternative<EllipseSupport>(support);
}

/// The three-point Gauss-Legendre rule.
double EstimateLength(const Curve& curve, double from, double to)
{
    const double middle = (from + to) / 2;
    const double half = (to - from) / 2;
    const double offset = half * std::sqrt(0.6);
    const auto speed = [&](double t) { return Norm(curve.At(t, 1)); };
    // At a constant speed of 2 from 0 to 3, this is 1.5 * (10 + 16 + 10) / 9 = 6. A falling range
    // makes half negative, and so the result.
    return half * (5 * speed(middle - offset) + 8 * speed(middle) + 5 * speed(middle + offset)) / 9;
}

double RefineLength(const Curve& curve, double from, double to, double estimate, int depth)
{
    constexpr double Precision = 1e-11;

    const double middle = (from + to) / 2;
    const double first = EstimateLength(curve, from, middle);
    const double second = EstimateLength(curve, middle, to);
    // The comparison is negated so that a NaN estimate ends the recursion at once instead of
    // running to full depth.
    if (depth == 0 || !(std::abs(first + second - estimate) > Precision * std::abs(estimate)))
        return first + second;
    return RefineLength(curve, from, middle, first, depth - 1) + RefineLength(curve, middle, to, second, depth - 1);
}

} // namespace

bool IsUsable(Vec2 position)
{
    return std::abs(position.x()) < ZUKMathInfinite && std::abs(position.y()) < ZUKMathInfinite;
}

// At reads the support and the sense, and IsClosed the range, so _Start and _End must stay
// declared after those members. A closed curve copies its start, which makes both ends exactly
// equal. The box is not set here.
Curve::Curve(Support support, double sense, double t0, double t1)
    : _Support(std::move(support)), _Sense(sense), _T0(t0), _T1(t1), _Start(At(t0)), _End(IsClosed() ? _Start : At(t1))
{
}

std::optional<Curve> Curve::Make(Support support, double t0, double t1)
{
    if (IsPeriodicSupport(support))
    {
        // From 3 pi/2 to pi/2 the difference -pi folds to a sweep of pi, so the arc runs from 3
        // pi/2 to 5 pi/2.
        const double sweep = Fold(t1 - t0);
        t0 = Fold(t0);
        // Both 0 to 0 and 0 to 2 pi fold to a sweep of 0, which stands for the full turn and not
        // for an empty arc.
        t1 = t0 + (sweep < AngleNoise || sweep > ZUK2PI - AngleNoise ? ZUK2PI : sweep);
    }
    return Make(std::move(support), 1, t0, t1);
}

std::optional<Curve> Curve::Make(Support support, double sense, double t0, double t1)
{
    // Must come before the constructor, which already evaluates the support. Equal parameters fail
    // here too.
    if (!IsSize(std::abs(t1 - t0)) || !std::visit(IsProper(), support))
        return std::nullopt;

    // A line tells its sense by its direction, so it turns round itself.
    if (auto* line = std::get_if<LineSupport>(&support); line && t1 < t0)
        return Make(LineSupport{line->origin, -line->direction}, 1, -t0, -t1);

    // Negating the sense and both parameters keeps every point: at -t0 the support is read at
    // -sense * -t0, the old start. Only the range now increases.
    Curve curve = t0 < t1 ? Curve(std::move(support), sense, t0, t1) : Curve(std::move(support), -sense, -t0, -t1);
    if (!IsUsable(curve._Start) || !IsUsable(curve._End))
        return std::nullopt;
    curve.ComputeBox();
    return curve;
}

std::optional<Curve> Curve::MakeSegment(Vec2 start, Vec2 end)
{
    const double length = Distance(start, end);
    // Equal points divide by a length of 0; Make then refuses the range before evaluating that
    // direction.
    return WithExactEnds(Make(LineSupport{start, (end - start) / length}, 0, length), start, end);
}

std::optional<Curve> Curve::MakeConic(const ConicConditions& conditions)
{
    const std::optional<ConicSupport> conic = ConicSupport::Through(conditions);
    return conic ? WithExactEnds(Make(*conic, -1, 1), conditions.start, conditions.end) : std::nullopt;
}

/// Callers compare ends exactly, and evaluating them would round them.
std::optional<Curve> Curve::WithExactEnds(std::optional<Curve> curve, Vec2 start, Vec2 end)
{
    if (curve)
    {
        curve->_Start = start;
        curve->_End = end;
        // The box computed in Make grew from the evaluated ends, so it has to be built again from
        // the exact ones.
        curve->ComputeBox();
    }
    return curve;
}

void Curve::ComputeBox()
{
    _Box = {_Start, _Start};
    const auto include = [this](Vec2 p)
    {
        _Box = {{std::min(_Box.min.x(), p.x()), std::min(_Box.min.y(), p.y())},
                {std::max(_Box.max.x(), p.x()), std::max(_Box.max.y(), p.y())}};
    };
    include(_End);

    // A coordinate of a conic turns at most twice, half a turn apart, so a few cells tell the turns from one another.
    constexpr int ConicCells = 3;
    // On a full turn each of the three cells spans 120 degrees, less than the 180 between turns,
    // so none hides a pair of them.
    const int cells = std::holds_alternative<SplineSupport>(_Support) ? GetCellCount() : ConicCells;
    // Between the ends a coordinate is extreme where its derivative changes sign. On the upper
    // half of a unit circle the ends give only y = 0; y' changes sign at pi/2 and brings in (0,
    // 1).
    for (const int axis : {0, 1})
        VisitSignChanges([&](double t) { return At(t, 1)[axis]; }, _T0, _T1, cells, [&](double t) { include(At(t)); });
}

bool Curve::IsPeriodic() const
{
    return IsPeriodicSupport(_Support);
}

bool Curve::IsClosed() const
{
    return IsPeriodic() && _T1 - _T0 > ZUK2PI - AngleNoise;
}

Vec2 Curve::At(double t, int order) const
{
    const Vec2 value = std::visit([&](const auto& support) { return support.At(_Sense * t, order); }, _Support);
    // By the chain rule each order of derivative brings one factor of the sense; in even orders
    // they cancel.
    return order % 2 == 0 ? value : value * _Sense;
}

double Curve::Invert(Vec2 point) const
{
    const double t = _Sense * std::visit([&](const auto& support) { return support.Invert(point); }, _Support);
    if (!IsPeriodic())
        return t;

    // Rounding must not throw an arc's own end out of its range.
    const double sweep = Fold(t - _T0);
    // A point a hair before the start folds to almost a full turn; it belongs to the start. On a
    // closed curve this also gives t0, never t1.
    if (sweep > ZUK2PI - AngleNoise)
        return _T0;
    return std::abs(_T0 + sweep - _T1) < AngleNoise ? _T1 : _T0 + sweep;
}

double Curve::GetDistance(Vec2 point) const
{
    const double foot = Invert(point);
    // The foot is the nearest point of the whole support, so when it lies on the piece nothing can
    // be nearer.
    if (foot >= _T0 && foot <= _T1)
        return Distance(At(foot), point);

    double distance = std::min(Distance(_Start, point), Distance(_End, point));
    // Other supports can come near again between the ends. There the offset is square to the
    // tangent, so the dot product changes sign; farthest points turn up as well, but the minimum
    // ignores them.
    if (!std::holds_alternative<LineSupport>(_Support) && !std::holds_alternative<CircleSupport>(_Support))
        VisitSignChanges([&](double t) { return Dot(At(t) - point, At(t, 1)); }, _T0, _T1, GetCellCount(),
                         [&](double t) { distance = std::min(distance, Distance(At(t), point)); });
    return distance;
}

double Curve::GetLength(double from, double to) const
{
    // Lines and circles have constant speed, so one derivative is enough.
    if (std::holds_alternative<LineSupport>(_Support) || std::holds_alternative<CircleSupport>(_Support))
        return (to - from) * Norm(At(from, 1));

    constexpr int Cells = 7;
    constexpr int Depth = 12;
    double length = 0;
    for (int i = 0; i < Cells; ++i)
    {
        const double a = from + (to - from) * i / Cells;
        const double b = from + (to - from) * (i + 1) / Cells;
        // Each cell refines by itself, so two estimates that agree by chance cannot end the work
        // for the whole range.
        length += RefineLength(*this, a, b, EstimateLength(*this, a, b), Depth);
    }
    return length;
}

int Curve::GetCellCount() const
{
    constexpr int CellsPerSpan = 32;
    const auto* spline = std::get_if<SplineSupport>(&_Support);
    // A spline of 3 spans gets 32 * 4 = 128 cells, any other support 64.
    return CellsPerSpan * (1 + (spline ? spline->GetSpanCount() : 1));
}

std::optional<Curve> Curve::WithSupport(Support support) const
{
    // A parabola's parameter is a length: it grows with the curve, so that the piece keeps its shape.
    const auto* parabola = std::get_if<ParabolaSupport>(&support);
    // When p goes from 2 to 4, a range of -2 to 2 becomes -4 to 4. The support must be of this
    // curve's kind, or As throws.
    const double scale = parabola ? parabola->p / As<ParabolaSupport>().p : 1;
    return Make(std::move(support), _Sense, _T0 * scale, _T1 * scale);
}

std::optional<Curve> Curve::WithEndAt(CurveLimit end, Vec2 point) const
{
    if (!IsUsable(point))
        return std::nullopt;
    const double t0 = end == CurveLimit::Start ? Invert(point) : _T0;
    const double t1 = end == CurveLimit::End ? Invert(point) : _T1;
    // An arc is folded again and stays counter-clockwise. On an open support with range 0 to 5, an
    // end moved to -2 gives 0 to -2, which the private Make turns round.
    return IsPeriodic() ? Make(_Support, t0, t1) : Make(_Support, _Sense, t0, t1);
}

} // namespace plexor
