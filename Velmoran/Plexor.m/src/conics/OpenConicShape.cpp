/*
 * Lets the last two grip points trim an open conic that already stands in the sketch.
 * SetGripPointData fixes a grip point and binds a picked model point to an end of the curve,
 * MoveEnd recreates the end points for a new position, and GivePoint takes an end from the curve
 * itself. The ends can be worked on only once the curve exists.
 */
#include <detail/OpenConicShape.h>

#include "constraints/parameters/ZUKSktRelimitationParam.h"
#include "geometry/Planar.h"
#include "shapes/ShapeCommit.h"

namespace plexor
{

void OpenConicShape::InitParams()
{
    // A derived class with parameters of its own must append them before calling this, because the
    // other methods find this one at the list's last position.
    _ParamList.Append(ZUKNew<ZUKSktRelimitationParam>("Relimitation"));
}

void OpenConicShape::PrepareGripPoint(int gp)
{
    if (!IsEnd(gp) || !_Curve)
        return;

    const ParameterList& params = Params();
    // The list counts from 1, so its size is the position of the last parameter: with three
    // parameters this is At(3).
    params.At(params.Size())->SetElement(_Curve);
}

HRESULT OpenConicShape::GetGPRelatedParams(int gp, ZUKISktParameter* params[2])
{
    return IsEnd(gp) ? Params().HandOver(params, Params().Size()) : S_FALSE;
}

HRESULT OpenConicShape::GetLineData(int access, const double pos[2], double origin[2], double dir[2])
{
    return pos ? LiveCurveShape::GetLineData(access, pos, origin, dir) : E_FAIL;
}

HRESULT OpenConicShape::IsValidParent(IUnknown* element)
{
    // The shape's own focus and curve are refused as parents, so it cannot be constrained to
    // itself.
    if (ZUKComCmp(element, _Focus.point) || ZUKComCmp(element, _Curve))
        return S_FALSE;
    if (!_Curve)
        return S_OK;

    // An end that follows the pointer would always be the nearest thing to snap to. The start does so from the moment
    // that it exists, which may be before the apex is placed.
    const ZUKI2DPoint_var moving = _CurrentGP == SecondEndGP() ? _Curve->GetEndPoint() : _Curve->GetStartPoint();
    return ZUKComCmp(element, moving) ? S_FALSE : S_OK;
}

HRESULT OpenConicShape::SetGripPointData(IUnknown** modelPoint, const double pos[2])
{
    const bool picked = modelPoint && ZUKQuery<QVDPoint2D>(*modelPoint);
    // For the second end, neither the position nor the model point is stored in the grip point
    // here; a picked point goes straight to BindEnd.
    if (_CurrentGP != SecondEndGP())
    {
        if (const HRESULT result = LiveCurveShape::SetGripPointData(modelPoint, pos); result != S_OK)
            return result;
    }
    if (!picked || _CurrentGP < 2)
        return S_OK;
    if (!_Curve)
        return E_FAIL;
    if (IsEnd(_CurrentGP))
        return BindEnd(modelPoint);

    // The base has just fixed this grip point on the picked point, so its position is set and can
    // be dereferenced.
    _Curve->CreateStartPoint(Grip(_CurrentGP).pos->data());
    return S_OK;
}

HRESULT OpenConicShape::BindEnd(IUnknown** modelPoint)
{
    const bool atStart = _CurrentGP == FirstEndGP();
    const ZUKI2DPoint_var former = atStart ? _Curve->GetStartPoint() : _Curve->GetEndPoint();
    const HRESULT result = atStart ? _Curve->SetStartPoint(*modelPoint) : _Curve->SetEndPoint(*modelPoint);
    if (FAILED(result) || !former)
        return result;

    // Takes over the caller's reference on the picked point and releases it on return, so that the
    // slot can be overwritten with the former point without leaking.
    const auto picked = ZUKBaseUnknown_var::Adopt(*modelPoint);
    ZUKHandOver(modelPoint, former);
    return S_FALSE;
}

void OpenConicShape::MoveEnd(Vec2 pos, ZUKListValZUKBaseUnknown_var* modified)
{
    if (_CurrentGP == FirstEndGP())
    {
        ZUKAppendComponent(modified, _Curve->CreateStartPoint(pos.data()));
        return;
    }

    double from = 0;
    double to = 0;
    // A missing first end, coinciding points or an empty parameter range leaves the curve as it
    // is.
    if (!_FirstEnd.pos || Coincide(*_FirstEnd.pos, pos) || _Curve->GetParamRange(&from, &to) != S_OK || from == to)
        return;

    // The parameter range decides which point is the start. From 2 to 5, the pointer gives the end
    // and the first end stays the start; from 5 to 2, the two change places.
    const bool forward = to > from;
    ZUKAppendComponent(modified, _Curve->CreateEndPoint((forward ? pos : *_FirstEnd.pos).data()));
    ZUKAppendComponent(modified, _Curve->CreateStartPoint((forward ? *_FirstEnd.pos : pos).data()));
}

HRESULT OpenConicShape::GivePoint(const double pos[2], const IID& iid, IUnknown** out)
{
    if (!IsEnd(_CurrentGP))
        return LiveCurveShape::GivePoint(pos, iid, out);

    // An end belongs to the curve, so the caller is never told that it is new.
    const CurveEnd end = _CurrentGP == FirstEndGP() ? CurveEnd::Start : CurveEnd::End;
    const HRESULT result = GiveCurveEnd(*_Curve, end, pos, iid, out);
    return FAILED(result) ? result : S_OK;
}

HRESULT OpenConicShape::ValidateData(ZUKListValZUKBaseUnknown_var*)
{
    return HoldGripPoints({_FormingGP});
}

} // namespace plexor
