#pragma once

#include <ZUKISktParameter.h>

/// What a value parameter tells the shape that owns it. The parameter ignores the answers.
class ZUK_EXPORT ZUKISktParamListener : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktParamListener, ZUKBaseUnknown);

public:
    /// The parameter got its support element.
    virtual HRESULT SetElement(ZUKISktParameter* param, IUnknown* element) = 0;
    /// The parameter was given a value, a state or both. A typed value drives the shape; any other state frees the
    /// quantity.
    virtual HRESULT SetValue(ZUKISktParameter* param, const double* value, const ZUKISktParameter::Status* state) = 0;
    virtual HRESULT UpdateValue(ZUKISktParameter* param, const double* value) = 0;
};
