/*
 * Stores a side count together with its state and mode, and tells nobody about changes. SetValue
 * and GetValue are the way in and out; the mode is only kept for GetMode and does not restrict
 * SetValue.
 */
#include "constraints/parameters/ZUKSktNbSidesPolygonParam.h"

#include "Assertions.h"
#include "constraints/Candidates.h"
#include "constraints/parameters/ParameterState.h"

#include <cmath>
#include <cstring>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktNbSidesPolygonParam, ZUKISktParameter);
ZUK_IMPLEMENTS(ZUKSktNbSidesPolygonParam, ZUKISktParamModifier);
ZUK_IMPLEMENTS(ZUKSktNbSidesPolygonParam, ZUKISktNLSAndRscSupport);

ZUKSktNbSidesPolygonParam::ZUKSktNbSidesPolygonParam(ZUKString name) : _Name(std::move(name)) {}

HRESULT ZUKSktNbSidesPolygonParam::GetValue(double* value, Status* state) const
{
    return GiveValue(_Value, _State, value, state);
}

HRESULT ZUKSktNbSidesPolygonParam::SetValue(const double* value, const Status* state)
{
    // NaN is refused before the test is answered, so a test call reports it too.
    if (value && std::isnan(*value))
        return E_FAIL;
    if (IsTest(state))
        return S_OK;
    // State and value are taken independently, so either may be null and then stays as it was.
    if (state)
        _State = *state;
    if (value)
        _Value = *value;
    return S_OK;
}

HRESULT ZUKSktNbSidesPolygonParam::SetMode(ZUKSktParamMode mode)
{
    return YesOrNo(std::exchange(_Mode, mode) != mode);
}

HRESULT ZUKSktNbSidesPolygonParam::GetMode(ZUKSktParamMode* mode) const
{
    Store(mode, _Mode);
    return mode ? S_OK : E_FAIL;
}

// The copy includes the terminator and is not kept here, so the caller has to release it with
// delete[].
HRESULT ZUKSktNbSidesPolygonParam::GetResourceName(char** out) const
{
    if (!out)
        return AssertOnPointer();
    *out = new char[_Name.size() + 1];
    std::memcpy(*out, _Name.c_str(), _Name.size() + 1);
    return S_OK;
}
