/*
 * Plans new places for points and new shapes for curves in two lists, and touches the sketch only
 * when the whole plan holds. A planned point pulls in the curves bound to it, and a planned curve
 * pulls in its points, until nothing new is added. A clash at any step gives up the plan, which
 * dies with its temporary object.
 */
#include "sketch/standin/Rearrangement.h"

#include <algorithm>

using namespace plexor;

namespace
{

/// Positions closer than this differ by rounding only.
constexpr double Noise = 1e-8;

Curve::Support Recentred(Curve::Support support, Vec2 centre)
{
    if (auto* circle = std::get_if<CircleSupport>(&support))
        circle->centre = centre;
    else
        std::get<EllipseSupport>(support).centre = centre;
    return support;
}

} // namespace

bool Rearrangement::Move(SketchPoint& point, Vec2 position)
{
    Rearrangement change;
    return change.Plan(point, position) && change.CarryOut();
}

bool Rearrangement::Reshape(SketchCurve& curve, std::optional<Curve> geometry)
{
    Rearrangement change;
    return change.Plan(curve, std::move(geometry)) && change.CarryOut();
}

bool Rearrangement::Plan(SketchPoint& point, Vec2 position)
{
    // Listed even if the check below fails; the callers then drop the whole plan.
    _Points.emplace_back(&point, position);
    return !point.IsBuiltIn() && IsUsable(position);
}

bool Rearrangement::Plan(SketchCurve& curve, std::optional<Curve> geometry)
{
    // A curve keeps its kind for life: a circle cannot be given the geometry of an ellipse.
    if (curve.IsBuiltIn() || !geometry || geometry->GetSupport().index() != curve.GetCurve().GetSupport().index())
        return false;

    for (const PointRole role : PointRoles)
    {
        SketchPoint* const point = curve.GetPoint(role);
        if (!point)
            continue;
        const Vec2 place = PlaceOn(*geometry, role);
        const std::optional<Vec2> planned = FindPlanned(point);
        const bool isInPlace = Distance(planned.value_or(point->GetPosition()), place) <= Noise;
        // A point already in place, planned or not, needs nothing. One planned for (0, 0) that
        // this curve wants at (1, 0) is pulled two ways, and the plan fails; an unplanned one is
        // planned to follow.
        if (!isInPlace && (planned || !Plan(*point, place)))
            return false;
    }
    _Curves.emplace_back(&curve, std::move(*geometry));
    return true;
}

bool Rearrangement::PlanFollowers(bool lines)
{
    // Planning a curve can append points, which would invalidate iterators. The index also reaches
    // the new points, so changes spread along chains of curves.
    for (size_t i = 0; i < _Points.size(); ++i) // NOLINT(*-loop-convert): the list grows meanwhile
    {
        for (SketchCurve* curve : _Points[i].first->GetCurves())
        {
            const bool isLine = curve->GetKind() == GeometryKind::Line;
            if (isLine == lines && !IsPlanned(curve) && !Plan(*curve, Follow(*curve)))
                return false;
        }
    }
    return true;
}

bool Rearrangement::CarryOut()
{
    // Lines come last: they fit between any two points, and so never have to move one.
    if (!PlanFollowers(false) || !PlanFollowers(true))
        return false;

    // Nothing can refuse the change from here on; every check lies above.
    for (const auto& [point, position] : _Points)
        point->Assign(position);
    for (auto& [curve, geometry] : _Curves)
        curve->Assign(std::move(geometry));
    return true;
}

std::optional<Curve> Rearrangement::Follow(const SketchCurve& curve) const
{
    const Curve& geometry = curve.GetCurve();
    // A curve without a centre point passes null, which matches no plan. A moved centre wins over
    // moved ends: the curve slides, and Plan then checks the ends against their own plans.
    if (const std::optional<Vec2> centre = FindPlanned(curve.GetPoint(PointRole::Centre)))
        return geometry.WithSupport(Recentred(geometry.GetSupport(), *centre));

    const auto endAt = [&](PointRole role)
    {
        const SketchPoint* point = curve.GetPoint(role);
        // In order: the planned place, the point's present place, or the curve's own end where no
        // point is bound.
        return point ? FindPlanned(point).value_or(point->GetPosition()) : PlaceOn(geometry, role);
    };
    return geometry.StretchedBetween(endAt(PointRole::Start), endAt(PointRole::End));
}

std::optional<Vec2> Rearrangement::FindPlanned(const SketchPoint* point) const
{
    const auto found =
        std::find_if(_Points.begin(), _Points.end(), [&](const auto& plan) { return plan.first == point; });
    return found != _Points.end() ? std::optional(found->second) : std::nullopt;
}

bool Rearrangement::IsPlanned(const SketchCurve* curve) const
{
    return std::any_of(_Curves.begin(), _Curves.end(), [&](const auto& plan) { return plan.first == curve; });
}
