#include <ZUKSktLine.h>

#include "Assertions.h"
#include "shapes/InternalCandidate.h"
#include "shapes/ShapeCommit.h"
#include "shapes/ShapeGeometry.h"

#include <ZUKSketchingElementToolbox.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktLine, ZUKISketchingElement);
ZUK_IMPLEMENTS(ZUKSktLine, ZUKISktCstStaticQuery);
ZUK_IMPLEMENTS(ZUKSktLine, ZUKISktInternConstraintQuery);

namespace
{

constexpr int PointAccess = 1;
constexpr int LineAccess = 2;

} // namespace

ZUKSktLine::ZUKSktLine()
{
    _Accesses = {PointAccess};
}

HRESULT ZUKSktLine::SetStartPoint(const double pos[2])
{
    if (pos)
    {
        _StartPoint = Vec2(pos);
        _Accesses = {PointAccess, LineAccess};
    }
    return S_OK;
}

HRESULT ZUKSktLine::UnsetStartPoint()
{
    _StartPoint.reset();
    _Accesses = {PointAccess};
    return S_OK;
}

HRESULT ZUKSktLine::SetModelLineEntity(ZUKI2DLine* line)
{
    if (!_StartPoint)
        return E_FAIL;
    _ModelLine = line;
    return S_OK;
}

HRESULT ZUKSktLine::SetModelEndPtEntity(ZUKI2DPoint* point)
{
    if (!_StartPoint)
        return E_FAIL;
    _ModelEndPoint = point;
    return S_OK;
}

HRESULT ZUKSktLine::GetPointData(int access, const double pos[2], double point[2])
{
    return access == PointAccess ? PointAtPointer(pos, point) : E_FAIL;
}

HRESULT ZUKSktLine::GetLineData(int access, const double pos[2], double origin[2], double dir[2])
{
    return access == LineAccess && _StartPoint ? LineToPointer(*_StartPoint, pos, origin, dir) : E_FAIL;
}

HRESULT ZUKSktLine::GetTrimData(int access, const double pos[2], double start[2], double end[2], double params[2],
                                unsigned short* flags)
{
    if (access != LineAccess || !_StartPoint)
        return E_FAIL;
    return SegmentToPointer(*_StartPoint, pos, start, end, params, flags);
}

HRESULT ZUKSktLine::IsAValidPos(const double pos[2])
{
    if (!pos)
        return AssertOnPointer();
    return IsOn(_StartPoint, Vec2(pos)) ? S_FALSE : S_OK;
}

HRESULT ZUKSktLine::GetPossibleCst(int access, ZUKSktConstraintType type, const double pos[2], IUnknown* parent1,
                                   IUnknown* parent2, ZUKSktConstraint** out)
{
    if (!pos)
        return E_FAIL;
    if (!_StartPoint || access == PointAccess)
        return ZUKSketchingElementToolbox::GetCstOnPtAccess(*this, PointAccess, type, pos, parent1, parent2, out);
    if (access == LineAccess)
        return ZUKSketchingElementToolbox::GetCstOnLineAccess(*this, LineAccess, type, pos, parent1, parent2, out);
    return S_FALSE;
}

HRESULT ZUKSktLine::IsValidParent(IUnknown* element)
{
    if (ZUKComCmp(_ModelLine, element))
        return S_FALSE;
    const auto curve = ZUKQuery<ZUKI2DCurve>(_ModelLine);
    const bool isEnd =
        curve && (ZUKComCmp(curve->GetEndPoint(), element) || ZUKComCmp(curve->GetStartPoint(), element));
    return isEnd ? S_FALSE : S_OK;
}

HRESULT ZUKSktLine::GetModelAccess(int access, const double pos[2], const IID& iid, IUnknown** out)
{
    if (!out)
        return AssertOnPointer();
    *out = nullptr;
    if (!_StartPoint)
        return E_FAIL;
    if (access == LineAccess)
        return ZUKQueryInterface(_ModelLine, iid, out);
    return access == PointAccess ? GetModelEndPoint(pos, iid, out) : E_FAIL;
}

HRESULT ZUKSktLine::GetModelEndPoint(const double pos[2], const IID& iid, IUnknown** out)
{
    if (_ModelEndPoint)
        return _ModelEndPoint->QueryInterface(iid, out);

    const auto curve = ZUKQuery<ZUKI2DCurve>(_ModelLine);
    if (!curve || (!pos && !curve->GetEndPoint()))
        return E_FAIL;
    return GiveCurveEnd(*curve, CurveEnd::End, pos, iid, out);
}

HRESULT ZUKSktLine::GetConstraint(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                                  ZUKSktConstraint*& cst)
{
    if (const HRESULT result = CheckInternalDetection(); result != S_OK)
        return result;
    if (!_StartPoint)
        return E_FAIL;
    return InternalSearch(*this, model, manager)
        .ProposeHorizontalOrVertical(LineAccess, *_StartPoint, InternalSearch::Reach::SearchTolerance, cst);
}

HRESULT ZUKSktLine::CreateModelConstraint(const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created)
{
    if (!_StartPoint)
        return AssertOnPointer();
    const HRESULT result = CreateHorizontalOrVertical(*_StartPoint, cst, created);
    return FAILED(result) ? result : S_OK;
}
