/*
 * Looks for constraints between the shape being sketched and an existing circle or arc. The entry
 * point runs a CircleSearch, whose ReadElement fills `_Circle` for the point and curve searches.
 * Each search is a chain of tests that ends at the first accepted offer, so the order of the tests
 * sets their priority.
 */
#include "constraints/queries/CandidateSearch.h"

using namespace plexor;

namespace
{

class CircleSearch final : public CandidateSearch
{
public:
    CircleSearch(QVDCircle2D* circle, ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager)
        : CandidateSearch(circle, model, manager), _Source(circle)
    {
    }

private:
    HRESULT ReadElement() override { return _Source->GetCircleData(_Circle.centre.data(), &_Circle.radius); }
    // Coincidence with the centre already fixes the point, so no second constraint is sought after
    // it.
    bool GoesOnAfter(const ZUKSktConstraint& first) const override { return first.GetType() != Kind::Coincident; }
    bool SearchPointAccess(Vec2 point) override;
    bool SearchCurveAccess() override;

    bool FindPointOnCircle(Vec2 point);
    bool IsOnArc(Vec2 foot) const;
    double DistanceSlack(const Line2& line) const;
    bool Touches(const Circle2& circle) const;
    bool FindConcentric(Vec2 centre);
    std::optional<Vec2> CentreAt(Vec2 pos) const;

    QVDCircle2D* const _Source;
    Circle2 _Circle;
};

bool CircleSearch::SearchPointAccess(Vec2 point)
{
    // The centre comes first. The distance to the full circle then spares the end point and
    // projection tests for points too far away to touch it.
    return FindCoincidentPoint(_Circle.centre, point) ||
           (MayTouch(_Circle.DistanceTo(point)) && (FindLimPointOnCurve(point) || FindPointOnCircle(point))) ||
           FindHorVertPoint(_Circle.centre, point);
}

bool CircleSearch::FindPointOnCircle(Vec2 point)
{
    const auto foot = FootOn(_Circle, point);
    // A foot on the arc is offered as OnCurve first. Off the arc, or if that offer is declined,
    // the full circle is offered as support.
    return foot && IsNear(point, *foot) && ((IsOnArc(*foot) && Offer(Kind::OnCurve)) || Offer(Kind::OnSupport));
}

/// Up to a tolerance past its end.
bool CircleSearch::IsOnArc(Vec2 foot) const
{
    const auto along = PositionOnArc(_Element, _Circle, foot);
    // The tolerance is a length, and dividing it by the radius turns it into an angle: 0.1 on a
    // radius of 5 allows 0.02 radians.
    return along && along->angle <= along->span + _Tolerance / _Circle.radius;
}

bool CircleSearch::SearchCurveAccess()
{
    if (const auto line = LineAt(_Pointer); line && ComputeLineCircleCst(*line, _Circle, DistanceSlack(*line)))
        return true;
    const auto circle = CircleAt(_Pointer);
    return circle && ((Touches(*circle) && Offer(Kind::Tangent)) || FindConcentric(circle->centre));
}

/// By how much the line's distance to the centre changes when the pointer moves to either side.
double CircleSearch::DistanceSlack(const Line2& line) const
{
    const auto left = LineBeside(line, FirstSampleOffset());
    if (!left)
        return Tolerances::GetResolution();

    const double distance = line.DistanceTo(_Circle.centre);
    const auto changeTo = [&](const Line2& sample) { return std::abs(distance - sample.DistanceTo(_Circle.centre)); };
    const auto right = LineBeside(line, -_Tolerance / 2);
    // The larger change of the two sides counts, because one side alone may barely alter the
    // distance.
    return std::max(changeTo(*left), right ? changeTo(*right) : 0);
}

/// Whether the shape's circle touches this one around it, inside it or outside it.
bool CircleSearch::Touches(const Circle2& circle) const
{
    const double apart = Distance(_Circle.centre, circle.centre);
    const auto hasRadius = [&](double radius) { return std::abs(circle.radius - radius) <= _Tolerance; };
    // Nearly concentric circles are excluded, since equal radii would otherwise pass as touching.
    // With this radius 5 and the centres 3 apart, a radius of 8 touches around it and one of 2
    // inside it; with radius 3 and 5 apart, 2 touches outside.
    return apart > Tolerances::GetResolution2() &&
           (hasRadius(apart + _Circle.radius) || hasRadius(_Circle.radius - apart) ||
            hasRadius(apart - _Circle.radius));
}

/// The faster the shape's centre follows the pointer, the wider the box that catches it.
bool CircleSearch::FindConcentric(Vec2 centre)
{
    const double half = _Tolerance / 2;
    auto moved = CentreAt(_Pointer + Vec2(half, half));
    // The other diagonal is tried when the shape has no circle at the first sample.
    if (!moved)
        moved = CentreAt(_Pointer + Vec2(-half, half));
    if (!moved)
        return false;

    // With a tolerance of 1, a centre that does not move gives a size of 1, and one that moves
    // with the pointer about 1.41. The cap at ten tolerances keeps a jumpy centre from catching
    // everything.
    const double size = std::min(std::max(2 * Distance(centre, *moved), _Tolerance), 10 * _Tolerance);
    return IsInBox(_Circle.centre, {size, size}, centre) && Offer(Kind::Parallel, size);
}

/// Without asking for the radius, for which a shape may have limits.
std::optional<Vec2> CircleSearch::CentreAt(Vec2 pos) const
{
    Vec2 centre;
    const HRESULT result = _Shape->GetCircleData(_Access, pos.data(), centre.data(), nullptr);
    return result == S_OK ? std::optional(centre) : std::nullopt;
}

} // namespace

HRESULT ZUKSktConstraintQueryToolbox::GetConstraintOnCircle(QVDCircle2D* circle, ZUKSketchingAssistantModel& model,
                                                            const ZUKSktConstraintManager& manager,
                                                            ZUKSktConstraint*& cst)
{
    return CircleSearch(circle, model, manager).Run(cst);
}
