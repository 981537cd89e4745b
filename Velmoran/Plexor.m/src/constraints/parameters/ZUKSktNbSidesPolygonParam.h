#pragma once

#include <ZUKISktNLSAndRscSupport.h>
#include <ZUKISktParamModifier.h>
#include <ZUKISktParameter.h>
#include <ZUKString.h>

/// The number of sides of a polygon. It is no candidate, and has neither support nor listener: a typed number reaches
/// the polygon through `ZUKSktConstraintAdapterForParam`.
class ZUKSktNbSidesPolygonParam : public ZUKISktParameter, public ZUKISktParamModifier, public ZUKISktNLSAndRscSupport
{
    ZUK_CLASS(ZUKSktNbSidesPolygonParam, ZUKBaseUnknown);

public:
    explicit ZUKSktNbSidesPolygonParam(ZUKString name);

    HRESULT GetElement(IUnknown**) const override { return S_FALSE; }
    HRESULT SetElement(IUnknown*) override { return E_FAIL; }
    HRESULT GetValue(double* value, Status* state) const override;
    /// Takes any number, in any mode, and keeps it as given: it is for the polygon to refuse a number, with a warning,
    /// before it takes the whole part as its count.
    HRESULT SetValue(const double* value, const Status* state) override;
    HRESULT UpdateFromPosition(const double[2]) override { return S_OK; }
    HRESULT AddListener(ZUKISktParamListener*) override { return E_FAIL; }
    HRESULT RemoveListener(ZUKISktParamListener*) override { return S_FALSE; }

    HRESULT SetMode(ZUKSktParamMode mode) override;
    HRESULT GetMode(ZUKSktParamMode* mode) const override;

    HRESULT GetResourceName(char** out) const override;

private:
    double _Value = 0;
    Status _State = Status::Undefined;
    ZUKString _Name;
    ZUKSktParamMode _Mode = ZUKSktParamMode::Free;
};
