#include <ZUKSketchFactoryToolbox.h>

#include "Assertions.h"

#include <ZUKI2DConstraintFactory.h>
#include <ZUKI2DCurve.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSktEditorToolbox.h>

using namespace plexor;

namespace
{

struct LimitAccess
{
    ZUKI2DPoint_var (ZUKI2DCurve::*get)();
    HRESULT (ZUKI2DCurve::*set)(ZUKBaseUnknown*, int);
};

constexpr LimitAccess Limits[] = {{&ZUKI2DCurve::GetStartPoint, &ZUKI2DCurve::SetStartPoint},
                                  {&ZUKI2DCurve::GetEndPoint, &ZUKI2DCurve::SetEndPoint}};

/// For an element that cannot itself be the end of a curve.
HRESULT HoldLimitOn(IUnknown& element, ZUKI2DPoint* limit, IUnknown** constraint, IUnknown** limitPoint)
{
    if (!limit || FAILED(ZUKSketchFactoryToolbox::CreateConstraint(limit, nullptr, element.GetImpl(), nullptr, nullptr,
                                                                   nullptr, nullptr, ZUK2DCstType::On, 0, 0, nullptr,
                                                                   &IUnknown::ClassId(), constraint)))
        return E_FAIL;
    ZUKHandOver(limitPoint, limit);
    return S_OK;
}

} // namespace

HRESULT ZUKSketchFactoryToolbox::CreateConstraint(ZUKBaseUnknown* e1, const double* p1, ZUKBaseUnknown* e2,
                                                  const double* p2, ZUKBaseUnknown* e3, const double* p3,
                                                  ZUKBaseUnknown* e4, ZUK2DCstType type, int i1, int i2,
                                                  ZUKI2DConstraintFactory* factory, const IID* iid, IUnknown** out)
{
    ZUKHandOver(out, nullptr);
    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    if (!settings)
        return AssertOnPointer();
    if (!settings->IsCstTypeAllowed(type))
        return E_FAIL;

    ZUKHandle<ZUKI2DConstraintFactory> maker = factory;
    if (!maker)
        maker = ZUKAsk<ZUKI2DConstraintFactory>(ZUKSktEditorToolbox::GetActiveSketchForm);
    if (!maker)
        return E_FAIL;

    const auto constraint = maker->CreateConstraint(e1, p1, e2, p2, e3, p3, e4, type, i1, i2);
    if (!constraint)
        return E_FAIL;
    if (!out)
        return iid ? S_OK : E_INVALIDARG;
    return constraint->QueryInterface(iid ? *iid : IUnknown::ClassId(), out);
}

HRESULT ZUKSketchFactoryToolbox::SetLimitPoints(IUnknown& curve, IUnknown* const points[2], IUnknown* constraints[2],
                                                IUnknown* limitPoints[2])
{
    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    if (!constraints || !limitPoints || !settings)
        return AssertOnPointer();

    constraints[0] = constraints[1] = limitPoints[0] = limitPoints[1] = nullptr;
    if (!points || (!points[0] && !points[1]))
        return E_INVALIDARG;
    const auto modelCurve = ZUKQuery<ZUKI2DCurve>(&curve);
    if (!modelCurve)
        return E_NOINTERFACE;

    HRESULT status = S_OK;
    for (const int end : {0, 1})
    {
        if (!points[end])
            continue;
        if (ZUKQuery<ZUKI2DPoint>(points[end]))
            (*modelCurve.*Limits[end].set)(points[end], 0);
        else if (!settings->GetCreateGeometricCst())
            status = S_FALSE;
        else if (FAILED(
                     HoldLimitOn(*points[end], (*modelCurve.*Limits[end].get)(), &constraints[end], &limitPoints[end])))
            status = E_FAIL;
    }
    return status;
}
