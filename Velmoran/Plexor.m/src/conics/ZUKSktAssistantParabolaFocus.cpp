#include <ZUKSktAssistantParabolaFocus.h>

#include "constraints/queries/CandidateRequest.h"
#include "shapes/ShapeCommit.h"
#include "shapes/ShapeGeometry.h"

#include <ZUKI2DParabola.h>
#include <ZUKI2DWFFactory.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktAssistantParabolaFocus, ZUKIGripPointGeometry);
ZUK_IMPLEMENTS(ZUKSktAssistantParabolaFocus, ZUKISketchingElement);
ZUK_IMPLEMENTS(ZUKSktAssistantParabolaFocus, ZUKISktSmartGeometry);

namespace
{

constexpr int ApexGP = 2;

/// The p of y^2 = p x, from the vector that leads from the apex to the focus.
double LatusRectum(Vec2 axis)
{
    return 4 * Norm(axis);
}

} // namespace

ZUKSktAssistantParabolaFocus::ZUKSktAssistantParabolaFocus() : OpenConicShape(ApexGP)
{
    OpenConicShape::InitParams();
}

HRESULT ZUKSktAssistantParabolaFocus::GetAssistantParabolaData(double focus[2], double apex[2], unsigned char) const
{
    const auto parabola = ZUKQuery<ZUKI2DParabola>(_Curve);
    if (!_Focus.pos || !parabola)
        return S_FALSE;
    if (!focus)
        return AssertOnPointer(NullArgumentMessage());

    Store(focus, *_Focus.pos);
    return parabola->GetParabolaData(apex, nullptr, nullptr);
}

HRESULT ZUKSktAssistantParabolaFocus::GetPointData(int access, const double pos[2], double point[2])
{
    return access == PointAccess ? PointAtPointer(pos, point, _Focus.pos) : E_FAIL;
}

HRESULT ZUKSktAssistantParabolaFocus::GetParabolaData(int access, const double pos[2], double apex[2], double focus[2])
{
    if (!IsCurve(access) || !pos)
        return E_FAIL;
    if (IsOn(_Focus.pos, Vec2(pos)))
        return S_FALSE;

    Store(apex, Vec2(pos));
    Store(focus, *_Focus.pos);
    return S_OK;
}

HRESULT ZUKSktAssistantParabolaFocus::IsAValidPos(const double pos[2])
{
    const bool refused = pos && ((_CurrentGP == ApexGP && IsOn(_Focus.pos, Vec2(pos))) ||
                                 (_CurrentGP == SecondEndGP() && IsOn(_FirstEnd.pos, Vec2(pos))));
    return refused ? S_FALSE : S_OK;
}

HRESULT ZUKSktAssistantParabolaFocus::CheckRequest(const CandidateRequest& request) const
{
    return request.pos ? S_OK : E_FAIL;
}

HRESULT ZUKSktAssistantParabolaFocus::BuildTangency(const CandidateRequest& request)
{
    return request.HandTo(ZUKSketchingElementToolbox::GetCstOnParabolaAccess);
}

HRESULT ZUKSktAssistantParabolaFocus::CreateCurve(const double pos[2])
{
    if (!pos || IsOn(_Focus.pos, Vec2(pos)))
        return E_FAIL;
    const auto factory = AskActiveSketch<ZUKI2DWFFactory>();
    if (!factory)
        return factory.result;

    const Vec2 axis = *_Focus.pos - Vec2(pos);
    _Curve = factory->CreateParabola(pos, axis.data(), LatusRectum(axis));
    return S_OK;
}

HRESULT ZUKSktAssistantParabolaFocus::ChangeCurve(Vec2 pos, ZUKListValZUKBaseUnknown_var* modified)
{
    const auto parabola = ZUKQuery<ZUKI2DParabola>(_Curve);
    if (!parabola)
        return AssertOnHandle();

    if (_CurrentGP == ApexGP && !IsOn(_Focus.pos, pos))
    {
        const Vec2 axis = *_Focus.pos - pos;
        parabola->SetParabolaData(pos.data(), axis.data(), LatusRectum(axis));
    }
    else if (IsEnd(_CurrentGP) && _Apex.pos)
        MoveEnd(pos, modified);
    return S_OK;
}
