/*
 * Shared behaviour of shapes whose model curve arrives after the shape exists. `AdoptModelCurve`
 * stores the curve and passes it to the parameters; `GiveEndOfCurve` and `GivePointOnCurve` then
 * supply model points for the grips on it. The element type is kept as a set of flags, and `Reset`
 * drops the curve together with the grip points.
 */
#include <detail/DeferredCurveShape.h>

#include "Assertions.h"
#include "constraints/ZUKSktStandardAccess.h"
#include "shapes/ShapeCommit.h"

namespace plexor
{
namespace
{

struct EltTypeFlag
{
    ZUK2DEltType kind;
    unsigned char flag;
};

/// In order of precedence.
constexpr EltTypeFlag EltTypeFlags[] = {{ZUK2DEltType::Geometry, EltType_GEOM},
                                        {ZUK2DEltType::Construction, EltType_CONSTRUCTION},
                                        {ZUK2DEltType::Axis, EltType_AXIS}};

} // namespace

HRESULT DeferredCurveShape::GetEltType(unsigned char* flags)
{
    if (!flags)
        return AssertOnPointer(NullArgumentMessage());

    *flags = _EltType;
    return S_OK;
}

HRESULT DeferredCurveShape::GetEltType(ZUK2DEltType* kind)
{
    if (!kind)
        return AssertOnPointer(NullArgumentMessage());

    // Several flags may be set at once, and the first match in the table wins: construction and
    // axis together read as `Construction`.
    for (const EltTypeFlag& entry : EltTypeFlags)
    {
        if (_EltType & entry.flag)
        {
            *kind = entry.kind;
            return S_OK;
        }
    }
    return E_FAIL;
}

HRESULT DeferredCurveShape::SetEltType(ZUK2DEltType kind)
{
    for (const EltTypeFlag& entry : EltTypeFlags)
    {
        if (entry.kind == kind)
        {
            // Adds to the earlier flags without clearing them. Setting `Axis` and then `Geometry`
            // leaves both, and the kind reads back as `Geometry`.
            _EltType |= entry.flag;
            return S_OK;
        }
    }
    return E_FAIL;
}

HRESULT DeferredCurveShape::GetDMGeomAdapter(const double pos[2], const IID& iid, IUnknown** out)
{
    const std::optional<int> access = CurveAccess();
    if (!pos || iid != QVDCurve2D::ClassId() || !access)
        return E_FAIL;

    const auto adapter = ZUKNew<ZUKSktStandardAccess>(this, *access);
    adapter->SetPosition(pos);
    // The query takes a reference for the caller, which keeps the adapter alive after the local
    // handle is gone.
    return adapter->QueryInterface(iid, out);
}

HRESULT DeferredCurveShape::Reset()
{
    _ModelCurve.Reset();
    return GripPointShape::Reset();
}

HRESULT DeferredCurveShape::AdoptModelCurve(ZUKI2DCurve* curve, ZUKListValZUKBaseUnknown_var* created)
{
    if (!curve)
        return E_FAIL;

    _ModelCurve = curve;
    ZUKAppendComponent(created, curve);
    // Reaches only the parameters already in the list.
    _ParamList.SetSupport(curve);
    return S_OK;
}

HRESULT DeferredCurveShape::GiveEndOfCurve(GripPoint& grip, bool isCurveStart, const double pos[2], const IID& iid,
                                           IUnknown** out)
{
    // A point the grip already has takes precedence over the curve's end.
    if (grip.point)
        return grip.point->QueryInterface(iid, out);

    const HRESULT result = GiveCurveEnd(*_ModelCurve, isCurveStart ? CurveEnd::Start : CurveEnd::End, pos, iid, out);
    // Remembers the curve's own end point, so that the next call returns it from the branch above.
    grip.point = isCurveStart ? _ModelCurve->GetStartPoint() : _ModelCurve->GetEndPoint();
    return result;
}

HRESULT DeferredCurveShape::GivePointOnCurve(GripPoint& grip, const double pos[2], const IID& iid, IUnknown** out)
{
    // Has to be read before the call below, which may fill `grip.point`. A point that was there
    // already is not tied to the curve.
    const bool existed = grip.point;
    const HRESULT result = grip.GiveOrMakePoint(pos, iid, out);
    if (!existed)
        HoldOnCurve(_ModelCurve, grip.point);
    return result;
}

} // namespace plexor
