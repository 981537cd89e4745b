/// What the state of a value means to every parameter, whether it is a candidate or not.
#pragma once

#include <ZUKISktParameter.h>
#include <ZUKMathVector.h>

namespace plexor
{

/// Whether a call of `SetValue` with this state only asks if the value could be set.
inline bool IsTest(const ZUKISktParameter::Status* state)
{
    using enum ZUKISktParameter::Status;
    return state && *state != Typed && *state != Fixed && *state != Computed;
}

/// The body of `ZUKISktParameter::GetValue`.
inline HRESULT GiveValue(double value, ZUKISktParameter::Status state, double* outValue,
                         ZUKISktParameter::Status* outState)
{
    if (state == ZUKISktParameter::Status::Undefined && (outValue || !outState))
        return S_FALSE;
    Store(outValue, value);
    Store(outState, state);
    return S_OK;
}

} // namespace plexor
