/*
 * Keeps the state of the conic assistant from one grip point to the next: the accesses on offer,
 * the reference line of a tangent and the excentricity parameter. PrepareGripPoint renews all
 * three for the current grip point, so it has to run after each change of that. The constructor
 * makes the parameter, and the methods for it answer for ExcentricityGP alone.
 */
#include <ZUKSktAssistantConic.h>

#include "Assertions.h"
#include "constraints/parameters/ZUKSktExcentricityParam.h"
#include "geometry/Planar.h"

#include <ZUKISktParamModifier.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktAssistantConic, ZUKIGripPointGeometry);
ZUK_IMPLEMENTS(ZUKSktAssistantConic, ZUKISketchingElement);
ZUK_IMPLEMENTS(ZUKSktAssistantConic, ZUKISktGripPointModifier);
ZUK_IMPLEMENTS(ZUKSktAssistantConic, ZUKISktSmartGeomGPModifier);
ZUK_IMPLEMENTS(ZUKSktAssistantConic, ZUKISktSmartGeometry);

ZUKSktAssistantConic::ZUKSktAssistantConic() : AssembledShape(ExcentricityGP)
{
    InitParams();
}

// Grip points

void ZUKSktAssistantConic::PrepareGripPoint()
{
    // A reference line belongs to the tangent being placed, so the next grip point starts without
    // one.
    _DirectionRef.Reset();
    if (_CurrentGP == StartTangentGP)
        _Accesses = {StartTangentAccess};
    else if (_CurrentGP == EndTangentGP)
        _Accesses = {EndTangentAccess};
    else if (_CurrentGP == CornerGP)
        _Accesses = {CornerAccess, StartTangentAccess, EndTangentAccess};
    else
        _Accesses = {_CurrentGP};

    if (_CurrentGP == ExcentricityGP)
    {
        auto* param = Params().As<ZUKSktExcentricityParam>(ExcentricityParam);
        // The triangle is handed over whole or not at all, in the order start, corner, end.
        if (const std::optional<Vec2> corner = Corner(); corner && _Start.pos && _End.pos)
            param->SetEndAndTangentPoints(_Start.pos->data(), corner->data(), _End.pos->data());
    }
    UpdateParamMode();
}

HRESULT ZUKSktAssistantConic::ValidateData(ZUKListValZUKBaseUnknown_var*)
{
    return E_FAIL;
}

HRESULT ZUKSktAssistantConic::Reset()
{
    _DirectionRef.Reset();
    return AssembledShape::Reset();
}

HRESULT ZUKSktAssistantConic::GetGripPoints(int max, int* ids, int* count)
{
    const HRESULT result = AssembledShape::GetGripPoints(max, ids, count);
    // Grip points past P5GP stay out of the count, and GetGPData refuses them too. With too little
    // room for all, the base's count stands.
    if (SUCCEEDED(result) && max >= CountGripPoints())
        *count = P5GP;
    return result;
}

HRESULT ZUKSktAssistantConic::GetGPData(int gp, double pos[2], IUnknown** modelPoint, ZUKSktGripPointState* state)
{
    if (!pos || !state)
        return AssertOnPointer();
    if (gp < 0 || gp > P5GP)
        return E_INVALIDARG;
    // 0 is accepted, but none of the outputs is written.
    return gp == 0 ? S_OK : ReportGripPoint(gp, pos, modelPoint, *state);
}

HRESULT ZUKSktAssistantConic::GetEndPointsModelAccess(int access, const IID& iid, IUnknown** start, IUnknown** end)
{
    if (access >= CornerAccess)
        return E_FAIL;

    HRESULT result = E_FAIL;
    for (const auto& [grip, out] : {std::pair(&_Start, start), std::pair(&_End, end)})
    {
        // A placed end gets its model point on first demand and keeps it in the grip, so later
        // calls reuse it. The caller must release the interface it receives.
        if (!grip->point && grip->pos)
            result = CreateGripPoint(grip->pos->data(), grip->point.Out());
        if (grip->point)
            result = grip->point->QueryInterface(iid, out);
    }
    return result;
}

// Directions

HRESULT ZUKSktAssistantConic::GetGPModifiers(int gp, int* modifiers)
{
    if (!IsTangentGP(gp))
        return S_FALSE;
    if (!modifiers)
        return AssertOnPointer();

    *modifiers = DirectionReference;
    return S_OK;
}

HRESULT ZUKSktAssistantConic::GetRootData(int gp, double root[2], QVDLine2D** line)
{
    if (!root && !line)
        return E_INVALIDARG;
    // Cleared first, so that a failure below leaves no stale line with the caller.
    ZUKHandOver(line, nullptr);
    const GripPoint& grip = gp == StartTangentGP ? _Start : _End;
    if (!IsTangentGP(gp) || !grip.pos)
        return E_FAIL;

    Store(root, *grip.pos);
    ZUKHandOver(line, _DirectionRef);
    return S_OK;
}

HRESULT ZUKSktAssistantConic::SetDirectionRef(QVDLine2D* line)
{
    if (!IsTangentGP(_CurrentGP))
        return E_FAIL;
    // S_FALSE says that nothing changed, also when there was no line and none comes.
    if (ZUKComCmp(_DirectionRef, line) || (!_DirectionRef && !line))
        return S_FALSE;

    _DirectionRef = line;
    return S_OK;
}

// The parameter

void ZUKSktAssistantConic::InitParams()
{
    const auto param = ZUKNew<ZUKSktExcentricityParam>("Excentricity");
    // As long as the status is Computed, GetConicData prefers the placed point to this value.
    param->Assign(1, ZUKISktParameter::Status::Computed);
    _ParamList.Append(param);
    UpdateParamMode();
}

void ZUKSktAssistantConic::UpdateParamMode()
{
    // The mode depends on the current grip point and goes stale if that changes without a call
    // here.
    if (const auto modifier = ZUKQuery<ZUKISktParamModifier>(_ParamList.At(ExcentricityParam)))
        modifier->SetMode(_CurrentGP == ExcentricityGP ? ZUKSktParamMode::Free : ZUKSktParamMode::Constant);
}

HRESULT ZUKSktAssistantConic::GetGPRelatedParams(int gp, ZUKISktParameter* params[2])
{
    if (gp != ExcentricityGP)
        return S_FALSE;
    return params && !_ParamList.IsEmpty() ? _ParamList.HandOver(params, ExcentricityParam) : AssertOnPointer();
}

HRESULT ZUKSktAssistantConic::UpdateParamPos(const double pos[2])
{
    if (_CurrentGP != ExcentricityGP)
        return S_FALSE;
    return _ParamList.IsEmpty() ? AssertOnPointer() : _ParamList.UpdateFromPosition(ExcentricityParam, pos);
}
