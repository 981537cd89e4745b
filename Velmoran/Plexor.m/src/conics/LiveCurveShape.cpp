/*
 * Runs a curve that stands in the sketch while the user is still placing its grip points.
 * ActivateGripPoint chooses which accesses are offered, Update creates the curve and later changes
 * it, and the access methods answer for the present pointer position. A constraint request passes
 * through CheckRequest and then BuildCandidate, which routes it by access. _CurrentGP, _Curve and
 * the fixed positions together decide whether an access is valid.
 */
#include <detail/LiveCurveShape.h>

#include "constraints/queries/CandidateRequest.h"
#include "shapes/ShapeCommit.h"
#include "shapes/ShapeGeometry.h"

#include <ZUKI2DConstraintFactory.h>

namespace plexor
{

namespace
{

using Type = ZUKSktConstraintType;
using Toolbox = ZUKSketchingElementToolbox;

/// The axis is not drawn, so nothing lies on it or touches it.
bool SuitsAxis(Type type, IUnknown* parent)
{
    return type != Type::OnSupport && type != Type::OnCurve && type != Type::Tangent && !ZUKQuery<QVDCircle2D>(parent);
}

} // namespace

LiveCurveShape::LiveCurveShape(int gripPoints, int formingGP) : GripPointShape(gripPoints), _FormingGP(formingGP)
{
    _Accesses.Append(PointAccess);
}

// Life of the curve

HRESULT LiveCurveShape::ActivateGripPoint(int gp)
{
    if (gp < 1 || gp > CountGripPoints())
        return E_FAIL;
    if (gp == _CurrentGP)
        return S_FALSE;

    _Accesses.RemoveAll();
    _Accesses.Append(PointAccess);
    if (gp == 2)
        _Accesses.Append(AxisAccess);
    // When the forming grip point is 2, all three accesses are offered at once.
    if (gp == _FormingGP)
        _Accesses.Append(CurveAccess);
    // The parameters are prepared before the number moves: during this call _CurrentGP still names
    // the previous grip point, so an override must go by its argument.
    PrepareGripPoint(gp);
    _CurrentGP = gp;
    return S_OK;
}

HRESULT LiveCurveShape::Update(const double pos[2], ZUKListValZUKBaseUnknown_var* created,
                               ZUKListValZUKBaseUnknown_var* modified)
{
    if (!Grip(1).pos)
        return E_FAIL;
    if (!_Curve)
    {
        // Degenerate data leave _Curve null, so the next call tries the creation again. A null
        // position gets this far, and CreateCurve has to cope with it; only a change insists on
        // one.
        const HRESULT result = CreateCurve(pos);
        ZUKAppendComponent(created, _Curve);
        return result;
    }
    if (!pos)
        return E_FAIL;

    const HRESULT result = ChangeCurve(Vec2(pos), modified);
    ZUKAppendComponent(modified, _Curve);
    return result;
}

HRESULT LiveCurveShape::SetGripPointData(IUnknown** modelPoint, const double pos[2])
{
    if (_CurrentGP == 0)
        return S_OK;
    return Grip(_CurrentGP).Fix(ZUKQuery<QVDPoint2D>(modelPoint ? *modelPoint : nullptr), pos);
}

HRESULT LiveCurveShape::Reset()
{
    // Only this shape's hold on the curve goes. With _Curve null, the next Update creates a new
    // curve instead of changing the old one.
    _Curve = nullptr;
    _CurrentGP = 0;
    return GripPointShape::Reset();
}

HRESULT LiveCurveShape::HoldGripPoints(std::initializer_list<int> gripPoints)
{
    if (!CreatesGeometricCst() || !_Curve)
        return E_FAIL;
    // The factory serves only as a precondition here: without one, its failure code is returned
    // before any point is constrained.
    if (const auto factory = AskActiveSketch<ZUKI2DConstraintFactory>(); !factory)
        return factory.result;

    for (const int gp : gripPoints)
        HoldOnCurve(_Curve, Grip(gp).point);
    return S_OK;
}

// Accesses

bool LiveCurveShape::IsAxis(int access) const
{
    return access == AxisAccess && _CurrentGP == 2 && Grip(1).pos;
}

bool LiveCurveShape::IsCurve(int access) const
{
    // With a forming grip point of 3, points 1 and 2 must be fixed while 3 follows the pointer.
    return access == CurveAccess && _CurrentGP == _FormingGP && Grip(1).pos && Grip(_FormingGP - 1).pos;
}

HRESULT LiveCurveShape::GetLineData(int access, const double pos[2], double origin[2], double dir[2])
{
    return IsAxis(access) ? LineToPointer(*Grip(1).pos, pos, origin, dir) : E_FAIL;
}

HRESULT LiveCurveShape::GetTrimData(int access, const double pos[2], double start[2], double end[2], double params[2],
                                    unsigned short* flags)
{
    return IsAxis(access) ? SegmentToPointer(*Grip(1).pos, pos, start, end, params, flags) : E_FAIL;
}

HRESULT LiveCurveShape::GetPossibleCst(int access, Type type, const double pos[2], IUnknown* parent1, IUnknown*,
                                       ZUKSktConstraint** out)
{
    const CandidateRequest request{*this, access, type, pos, parent1, out};
    const HRESULT result = CheckRequest(request);
    return result == S_OK ? BuildCandidate(request) : result;
}

HRESULT LiveCurveShape::CheckRequest(const CandidateRequest& request) const
{
    if (!request.out)
        return AssertOnPointer(NullArgumentMessage());
    const HRESULT result = Toolbox::CheckTypeAndParentCompliance(request.kind, &request.shape, request.parent, nullptr);
    if (result != S_OK)
        return result;
    if (!request.pos)
        return E_FAIL;
    // GetPossibleCst goes on only for S_OK, so S_FALSE ends an axis request without a parent
    // quietly, not as an error.
    return request.access == AxisAccess && !request.parent ? S_FALSE : S_OK;
}

HRESULT LiveCurveShape::BuildCandidate(const CandidateRequest& request)
{
    if (request.access == PointAccess)
        return request.HandTo(Toolbox::GetCstOnPtAccess);
    if (IsAxis(request.access) && SuitsAxis(request.kind, request.parent))
        return request.HandTo(Toolbox::GetCstOnLineAccess);
    if (IsCurve(request.access) && request.kind == Type::Tangent)
        return BuildTangency(request);
    return S_FALSE;
}

HRESULT LiveCurveShape::GetModelAccess(int access, const double pos[2], const IID& iid, IUnknown** out)
{
    // Grip point 1 can give its point before the curve exists, because the curve is created only
    // after that point is fixed. Later grip points need the curve.
    if (access == PointAccess)
        return _CurrentGP == 1 || (_CurrentGP > 1 && _Curve) ? GivePoint(pos, iid, out) : E_FAIL;
    if ((IsAxis(access) || IsCurve(access)) && _Curve && pos && !IsHeldByPoint())
        return GiveNewObject(_Curve, iid, out);
    return E_FAIL;
}

HRESULT LiveCurveShape::GivePoint(const double pos[2], const IID& iid, IUnknown** out)
{
    GripPoint& current = Grip(_CurrentGP);
    // An existing model point is given without a position; only making a new one needs it.
    return current.point || pos ? current.GiveOrMakePoint(pos, iid, out) : E_FAIL;
}

} // namespace plexor
