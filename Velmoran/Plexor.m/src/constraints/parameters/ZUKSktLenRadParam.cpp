/*
 * Guards a length or radius with a lower bound that depends on its kind, then leaves storage to
 * the base class. The kind also selects the type of dimension, and it can change only within its
 * own family, so a length never turns into a radius.
 */
#include "constraints/parameters/ZUKSktLenRadParam.h"

#include "geometry/Planar.h"

#include <ZUK2DCstType.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktLenRadParam, ZUKISktParameter);

namespace
{

using Kind = ZUKSktLenRadKind;

bool IsLength(Kind kind)
{
    return kind == Kind::Length || kind == Kind::SymmetricLength;
}

double LowerBoundOf(Kind kind)
{
    const double smallest = IsLength(kind) ? Tolerances::GetResolution() : Tolerances::GetMinRadius();
    return kind == Kind::SymmetricLength || kind == Kind::Diameter ? 2 * smallest : smallest;
}

} // namespace

ZUKSktLenRadParam::ZUKSktLenRadParam(ZUKString name, ZUKString alternateName, Kind kind)
    : DistanceParameter(std::move(name), std::move(alternateName)), _Kind(kind)
{
}

HRESULT ZUKSktLenRadParam::SetParamKind(Kind kind)
{
    // A number outside the enumeration is ignored and still reported as S_OK.
    if (kind < Kind::Length || kind > Kind::Diameter)
        return S_OK;
    if (kind == _Kind || IsLength(kind) != IsLength(_Kind))
        return E_FAIL;
    _Kind = kind;
    return S_OK;
}

HRESULT ZUKSktLenRadParam::SetMinValue(double min)
{
    // The current minimum is accepted again without a range check, which lets the initial 0 pass
    // although it lies below every bound.
    if (min != _Min && !IsInRange(min, LowerBoundOf(_Kind)))
        return E_FAIL;
    _Min = min;
    return S_OK;
}

HRESULT ZUKSktLenRadParam::SetValue(const double* value, const Status* state)
{
    if (!value || !IsInRange(*value, std::fmax(LowerBoundOf(_Kind), _Min)))
        return E_FAIL;
    return DistanceParameter::SetValue(value, state);
}

HRESULT ZUKSktLenRadParam::CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created)
{
    return DimensionSupport(IsLength(_Kind) ? ZUK2DCstType::Length : ZUK2DCstType::Radius, created);
}
