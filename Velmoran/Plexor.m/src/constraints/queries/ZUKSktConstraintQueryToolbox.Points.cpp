/*
 * Finds the constraint that can tie a point to the geometry being placed at the pointer.
 * PointSearch supplies the steps and the inherited Run drives them: the point's coordinates go
 * into _Point, and the searches for a point, line or circle compare against it. A step that
 * returns true has had its candidate taken.
 */
#include "constraints/queries/CandidateSearch.h"

using namespace plexor;

namespace
{

class PointSearch final : public CandidateSearch
{
public:
    PointSearch(QVDPoint2D* point, ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager)
        : CandidateSearch(point, model, manager), _Source(point)
    {
    }

private:
    HRESULT ReadElement() override { return _Source->GetCoord(_Point.data()); }
    bool GoesOnAfter(const ZUKSktConstraint&) const override { return true; }

    bool SearchPointAccess(Vec2 point) override
    {
        return FindCoincidentPoint(_Point, point) || FindHorVertPoint(_Point, point);
    }

    bool SearchCurveAccess() override
    {
        if (const auto line = LineAt(_Pointer); line && CanPassThrough(*line) && Offer(Kind::OnSupport))
            return true;
        const auto circle = CircleAt(_Pointer);
        return circle && SearchCircleAccess(*circle);
    }

    /// Whether moving the pointer sideways by half a tolerance can bring the line onto the point.
    bool CanPassThrough(const Line2& line) const
    {
        const auto left = LineBeside(line, _Tolerance / 2);
        const auto right = LineBeside(line, -_Tolerance / 2);
        if (!left && !right)
            return false;
        // A line that keeps its direction merely slides, so the point must already be near it.
        if (AreParallel(line.dir, left ? left->dir : right->dir))
            return IsNear(_Point, line.Foot(_Point));

        const double distance = line.DistanceTo(_Point);
        // A turning line passes if its distance to the point changes by at least that distance:
        // from 3 to 7 the change of 4 is enough, from 3 to 5 it is not.
        const auto sweepsAsFar = [&](const std::optional<Line2>& sample)
        { return sample && std::abs(distance - sample->DistanceTo(_Point)) >= distance; };
        return sweepsAsFar(left) || sweepsAsFar(right);
    }

    bool SearchCircleAccess(const Circle2& circle)
    {
        // The centre is tried before the circumference. With a reach of 4 both ways the limit is
        // 16 / 4 = 4, so a centre less than 2 away counts.
        if (Distance2(circle.centre, _Point) < _Reach.x() * _Reach.y() / 4 && Offer(Kind::Coincident, _Reach.x()))
            return true;
        const auto foot = FootOn(circle, _Point);
        return foot && IsNear(_Point, *foot) && Offer(Kind::OnSupport);
    }

    QVDPoint2D* const _Source;
    Vec2 _Point;
};

} // namespace

HRESULT ZUKSktConstraintQueryToolbox::GetConstraintOnPoint(QVDPoint2D* point, ZUKSketchingAssistantModel& model,
                                                           const ZUKSktConstraintManager& manager,
                                                           ZUKSktConstraint*& cst)
{
    return PointSearch(point, model, manager).Run(cst);
}
