#pragma once

#include <ZUKBaseUnknown.h>

enum class ZUKSktParamMode
{
    Free = 0,
    Constant = 1 ///< the value is frozen and its editor disabled
};

/// Freezes and frees a value parameter.
class ZUK_EXPORT ZUKISktParamModifier : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktParamModifier, ZUKBaseUnknown);

public:
    /// `S_FALSE` when that is the mode already.
    virtual HRESULT SetMode(ZUKSktParamMode mode) = 0;
    virtual HRESULT GetMode(ZUKSktParamMode* mode) const = 0;
};
