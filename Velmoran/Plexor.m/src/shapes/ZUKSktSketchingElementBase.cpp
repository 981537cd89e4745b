#include <ZUKSktSketchingElementBase.h>

HRESULT ZUKSktSketchingElementBase::GetGeomAccesses(const ZUKRawCollint*& accesses)
{
    accesses = &_Accesses;
    return _Accesses.IsEmpty() ? S_FALSE : S_OK;
}

HRESULT ZUKSktSketchingElementBase::GetPointData(int, const double[2], double[2])
{
    return E_FAIL;
}

HRESULT ZUKSktSketchingElementBase::GetLineData(int, const double[2], double[2], double[2])
{
    return E_FAIL;
}

HRESULT ZUKSktSketchingElementBase::GetCircleData(int, const double[2], double[2], double*)
{
    return E_FAIL;
}

HRESULT ZUKSktSketchingElementBase::GetEllipseData(int, const double[2], double[2], double*, double*, double*)
{
    return E_FAIL;
}

HRESULT ZUKSktSketchingElementBase::GetParabolaData(int, const double[2], double[2], double[2])
{
    return E_FAIL;
}

HRESULT ZUKSktSketchingElementBase::GetHyperbolaData(int, const double[2], double[2], double*, double*, double*)
{
    return E_FAIL;
}

HRESULT ZUKSktSketchingElementBase::GetTrimData(int, const double[2], double[2], double[2], double[2], unsigned short*)
{
    return E_FAIL;
}

HRESULT ZUKSktSketchingElementBase::IsAValidPos(const double[2])
{
    return S_OK;
}

HRESULT ZUKSktSketchingElementBase::IsValidParent(IUnknown*)
{
    return S_OK;
}

HRESULT ZUKSktSketchingElementBase::GetParams(ZUKIEnumSktParameter**)
{
    return S_FALSE;
}

HRESULT ZUKSktSketchingElementBase::UpdateParamPos(const double[2])
{
    return S_FALSE;
}

HRESULT ZUKSktSketchingElementBase::UnrefParams()
{
    return S_OK;
}

HRESULT ZUKSktSketchingElementBase::GetAccessParams(int, ZUKIEnumSktParameter**)
{
    return S_FALSE;
}

HRESULT ZUKSktSketchingElementBase::GetLinkElement(const IID&, IUnknown**)
{
    return E_FAIL;
}

HRESULT ZUKSktSketchingElementBase::GetAccessesSubset(ZUKRawCollint& accesses) const
{
    for (const int access : _Accesses)
        accesses.Append(access);
    return _Accesses.IsEmpty() ? S_FALSE : S_OK;
}

HRESULT ZUKSktSketchingElementBase::GetInternalTypes(ZUKListPtrZUKSktCstType&) const
{
    return S_FALSE;
}
