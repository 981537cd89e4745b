#include "sketch/standin/SketchCurve.h"

#include "sketch/standin/Sketch.h"

#include <algorithm>

using namespace plexor;

namespace
{

constexpr std::array Roles = {PointRole::Start, PointRole::End, PointRole::Centre};

CurveEnd EndOf(PointRole role)
{
    return role == PointRole::Start ? CurveEnd::Start : CurveEnd::End;
}

/// What becomes of a curve when the point that has a role in it goes to `position`.
std::optional<Curve> Pulled(const Curve& curve, PointRole role, Vec2 position)
{
    if (role == PointRole::Centre)
    {
        Curve::Support support = curve.GetSupport();
        if (auto* circle = std::get_if<CircleSupport>(&support))
            circle->centre = position;
        else
            std::get<EllipseSupport>(support).centre = position;
        return curve.WithSupport(support);
    }
    if (!std::holds_alternative<LineSupport>(curve.GetSupport()))
        return curve.WithEndAt(EndOf(role), position);
    return role == PointRole::Start ? Curve::MakeSegment(position, curve.GetEnd())
                                    : Curve::MakeSegment(curve.GetStart(), position);
}

} // namespace

ZUK_IMPLEMENTS(SketchCurve, ZUKI2DCurve);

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
    if (IsBuiltIn() || !curve || curve->GetSupport().index() != _Curve.GetSupport().index())
        return false;

    Assign(std::move(*curve));
    LeadPoints(Roles);
    return true;
}

void SketchCurve::Assign(Curve curve)
{
    if (IsFirstChangeInCommand())
        GetOwner()->GetJournal().Record([self = ZUKHandle(this), before = _Curve] { self->Assign(before); });
    _Curve = std::move(curve);
    NotifyModified();
}

void SketchCurve::LeadPoints(std::span<const PointRole> roles)
{
    const bool wasLeading = std::exchange(_Leading, true);
    for (const PointRole role : roles)
    {
        if (SketchPoint* point = GetPoint(role))
            point->MoveTo(GetPlace(role).value());
    }
    _Leading = wasLeading;
}

bool SketchCurve::CanFollow(const SketchPoint& point, Vec2 position) const
{
    const auto fails = [&](PointRole role) { return GetPoint(role) == &point && !Pulled(_Curve, role, position); };
    return _Leading || std::none_of(Roles.begin(), Roles.end(), fails);
}

void SketchCurve::Follow(const SketchPoint& point)
{
    for (const PointRole role : Roles)
    {
        if (_Leading || GetPoint(role) != &point)
            continue;
        std::optional<Curve> pulled = Pulled(_Curve, role, point.GetPosition());
        if (role == PointRole::Centre)
            Reshape(std::move(pulled));
        else if (pulled)
            Assign(std::move(*pulled));
    }
}

std::optional<Vec2> SketchCurve::GetPlace(PointRole role) const
{
    if (IsBuiltIn() || (role == PointRole::Centre && !_Curve.IsPeriodic()))
        return std::nullopt;
    if (role != PointRole::Centre)
        return role == PointRole::Start ? _Curve.GetStart() : _Curve.GetEnd();
    return GetKind() == GeometryKind::Circle ? _Curve.As<CircleSupport>().centre : _Curve.As<EllipseSupport>().centre;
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

    const ZUKHandle<SketchPoint> replaced = GetPoint(role);
    if (replaced == point)
        return true;
    Link(role, point);
    if (replaced && replaced->GetCurves().empty() && replaced->GetConstraints().empty())
        GetOwner()->Remove(*replaced);
    return true;
}

void SketchCurve::Link(PointRole role, SketchPoint* point)
{
    const ZUKHandle<SketchPoint> before = std::exchange(_Points.at(static_cast<size_t>(role)), point);
    if (Sketch* sketch = GetOwner())
        sketch->GetJournal().Record([self = ZUKHandle(this), role, before] { self->Link(role, before); });

    if (before && std::count(_Points.begin(), _Points.end(), before.Get()) == 0)
        std::erase(before->_Curves, this);
    if (point && point != before && std::count(_Points.begin(), _Points.end(), point) == 1)
        point->_Curves.push_back(this);
    NotifyModified();
}

void SketchCurve::Unlink(const SketchPoint* only)
{
    for (const PointRole role : Roles)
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
    if (std::optional<Curve> retrimmed = _Curve.WithEndAt(EndOf(role), Vec2(position)))
    {
        Assign(std::move(*retrimmed));
        LeadPoints({&role, 1});
    }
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
