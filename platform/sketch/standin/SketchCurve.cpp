/*
 * Binds points to the ends and the centre of a curve, and changes its geometry in a way that undo
 * can reverse. Bindings change in Link and geometry in Assign, and both record their reversal in
 * the sketch's journal and notify. A curve holds handles to its points, while the points list the
 * curve without keeping it alive, so Link and the destructor must keep the two sides in step. Of
 * the interface methods at the end, the Get ones only look, the Make ones add a missing point, the
 * Create ones first move the end, and the Set ones bind a given point.
 */
#include "sketch/standin/SketchCurve.h"

#include "sketch/standin/Rearrangement.h"
#include "sketch/standin/Sketch.h"

#include <algorithm>

using namespace plexor;

namespace
{

/// A new parabola or hyperbola is cut at arbitrary places, so its end makes way for a start that lands on it.
std::optional<Curve> WithStartAtItsEnd(const Curve& curve, Vec2 start)
{
    const Curve::Support& support = curve.GetSupport();
    if (!std::holds_alternative<ParabolaSupport>(support) && !std::holds_alternative<HyperbolaSupport>(support))
        return std::nullopt;
    // With parameters from 0 to 10 the end moves back to 5, which frees the place at 10 for the
    // new start. The result is empty if either step fails.
    const double middle = (curve.GetFirstParameter() + curve.GetLastParameter()) / 2;
    const std::optional<Curve> firstHalf = curve.WithEndAt(CurveLimit::End, curve.At(middle));
    return firstHalf ? firstHalf->WithEndAt(CurveLimit::Start, start) : std::nullopt;
}

} // namespace

Vec2 plexor::PlaceOn(const Curve& curve, PointRole role)
{
    if (role != PointRole::Centre)
        return role == PointRole::Start ? curve.GetStart() : curve.GetEnd();
    const auto* circle = std::get_if<CircleSupport>(&curve.GetSupport());
    // Any curve but a circle is read as an ellipse here, so callers must have ruled out other
    // kinds, as GetPlace does.
    return circle ? circle->centre : curve.As<EllipseSupport>().centre;
}

ZUK_IMPLEMENTS(SketchCurve, ZUKI2DCurve);

// The points may outlive the curve, so it takes itself out of their lists. A point bound in two
// roles is simply searched twice.
SketchCurve::~SketchCurve()
{
    for (const ZUKHandle<SketchPoint>& point : _Points)
    {
        if (point)
            std::erase(point->_Curves, this);
    }
}

bool SketchCurve::Reshape(std::optional<Curve> curve)
{
    return Rearrangement::Reshape(*this, std::move(curve));
}

void SketchCurve::Assign(Curve curve)
{
    // Only the first change in a command is recorded, with the geometry from before it, so undo
    // skips the steps between. The copy must be taken before `_Curve` is overwritten. Undo runs
    // through Assign too, and so notifies as well.
    if (IsFirstChangeInCommand())
        GetOwner()->GetJournal().Record([self = ZUKHandle(this), before = _Curve] { self->Assign(before); });
    _Curve = std::move(curve);
    NotifyModified();
}

std::optional<Vec2> SketchCurve::GetPlace(PointRole role) const
{
    if (IsBuiltIn() || (role == PointRole::Centre && !_Curve.IsPeriodic()))
        return std::nullopt;
    return PlaceOn(_Curve, role);
}

SketchPoint* SketchCurve::MakePoint(PointRole role)
{
    const std::optional<Vec2> place = GetPlace(role);
    if (place && !GetPoint(role) && GetOwner())
        Link(role, GetOwner()->AddPoint(*place));
    return GetPoint(role);
}

bool SketchCurve::Bind(PointRole role, SketchPoint* point)
{
    if (!point || !GetPlace(role) || !GetOwner() || point->GetOwner() != GetOwner())
        return false;

    // The handle keeps the old point alive after Link lets go of it, so that its lists can still
    // be read below.
    const ZUKHandle<SketchPoint> replaced = GetPoint(role);
    if (replaced == point)
        return true;
    Link(role, point);
    // This test must follow Link, which takes the curve out of the old point's list. If the point
    // is still bound here in another role, the curve stays listed and the point stays in the
    // sketch.
    if (replaced && replaced->GetCurves().empty() && replaced->GetConstraints().empty())
        GetOwner()->Remove(*replaced);
    return true;
}

// A point lists a curve once, however many roles it has there. Say P is both start and end: moving
// the end to Q keeps the curve listed at P, because the start still holds it, and adds it at Q.
// Moving the start to Q then drops it from P, and finds Q bound twice, so it is not added again.
void SketchCurve::Link(PointRole role, SketchPoint* point)
{
    const ZUKHandle<SketchPoint> before = std::exchange(_Points.at(static_cast<size_t>(role)), point);
    // Unlike Assign, this records every change. Undo calls Link with the former point, which
    // repairs the points' lists as well.
    if (Sketch* sketch = GetOwner())
        sketch->GetJournal().Record([self = ZUKHandle(this), role, before] { self->Link(role, before); });

    if (before && std::count(_Points.begin(), _Points.end(), before.Get()) == 0)
        std::erase(before->_Curves, this);
    // Without the comparison with `before`, binding the same point again would list the curve
    // twice.
    if (point && point != before && std::count(_Points.begin(), _Points.end(), point) == 1)
        point->_Curves.push_back(this);
    NotifyModified();
}

void SketchCurve::Unlink(const SketchPoint* only)
{
    for (const PointRole role : PointRoles)
    {
        if (GetPoint(role) && (!only || GetPoint(role) == only))
            Link(role, nullptr);
    }
}

HRESULT SketchCurve::BindObject(PointRole role, ZUKBaseUnknown* point)
{
    return Bind(role, ZUKSysDynamicCast<SketchPoint>(point)) ? S_OK : E_INVALIDARG;
}

HRESULT SketchCurve::ChangeSupport(Curve::Support support)
{
    return Reshape(_Curve.WithSupport(std::move(support))) ? S_OK : E_FAIL;
}

SketchPoint* SketchCurve::MoveEnd(PointRole role, const double position[2])
{
    if (!position || !GetPlace(role))
        return nullptr;
    const CurveLimit end = role == PointRole::Start ? CurveLimit::Start : CurveLimit::End;
    std::optional<Curve> moved = _Curve.WithEndAt(end, Vec2(position));
    // The fallback also moves the end, so it is tried only while no point is bound there that
    // would have to move along.
    if (!moved && role == PointRole::Start && !GetPoint(PointRole::End))
        moved = WithStartAtItsEnd(_Curve, Vec2(position));
    Reshape(std::move(moved)); // when it cannot, the end stays where it is
    // The point is made where the end now is, which is not `position` if the move was refused. A
    // point already bound is returned as it is.
    return MakePoint(role);
}

ZUKI2DPoint_var SketchCurve::GetStartPoint()
{
    return GetPoint(PointRole::Start);
}

ZUKI2DPoint_var SketchCurve::GetEndPoint()
{
    return GetPoint(PointRole::End);
}

ZUKI2DPoint_var SketchCurve::MakeStartPoint()
{
    return MakePoint(PointRole::Start);
}

ZUKI2DPoint_var SketchCurve::MakeEndPoint()
{
    return MakePoint(PointRole::End);
}

ZUKI2DPoint_var SketchCurve::CreateStartPoint(const double position[2])
{
    return MoveEnd(PointRole::Start, position);
}

ZUKI2DPoint_var SketchCurve::CreateEndPoint(const double position[2])
{
    return MoveEnd(PointRole::End, position);
}

HRESULT SketchCurve::SetStartPoint(ZUKBaseUnknown* point, int)
{
    return BindObject(PointRole::Start, point);
}

HRESULT SketchCurve::SetEndPoint(ZUKBaseUnknown* point, int)
{
    return BindObject(PointRole::End, point);
}

HRESULT SketchCurve::GetPieceLimits(int, int*, double*)
{
    return S_FALSE; // nothing here cuts a curve into pieces
}
