/*
 * Checks that an ellipse radius exceeds the smallest allowed radius before the base class stores
 * it, and dimensions the ellipse by its major or minor radius according to the kind.
 */
#include "constraints/parameters/ZUKSktRadEllipseParam.h"

#include "geometry/Planar.h"

#include <ZUKI2DConstraintFactory.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktRadEllipseParam, ZUKISktParameter);

ZUKSktRadEllipseParam::ZUKSktRadEllipseParam(ZUKString name, ZUKSktRadEllipseKind kind)
    : DistanceParameter(std::move(name)), _Kind(kind)
{
}

HRESULT ZUKSktRadEllipseParam::SetValue(const double* value, const Status* state)
{
    if (!value || !IsInRange(*value, Tolerances::GetMinRadius()))
        return E_FAIL;
    return DistanceParameter::SetValue(value, state);
}

HRESULT ZUKSktRadEllipseParam::CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created)
{
    if (const HRESULT wanted = IsDimensionWanted(); wanted != S_OK)
        return wanted;
    // A missing factory means S_FALSE here, whereas DimensionSupport would return the result of
    // the failed query.
    if (!GetConstraintFactory())
        return S_FALSE;
    const bool major = _Kind == ZUKSktRadEllipseKind::Major;
    return DimensionSupport(major ? ZUK2DCstType::MajorRadius : ZUK2DCstType::MinorRadius, created);
}
