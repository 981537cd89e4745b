#pragma once

#include <ZUKISktParameter.h>

/// Walks through the value parameters of a shape:
///
///     params->Reset();
///     for (ZUKHandle<ZUKISktParameter> param; params->Next(1, param.Out(), nullptr) == S_OK;)
class ZUK_EXPORT ZUKIEnumSktParameter : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKIEnumSktParameter, ZUKBaseUnknown);

public:
    /// Hands out up to `count` parameters, each with a reference; `S_FALSE` when fewer remained. `fetched` may be null.
    virtual HRESULT Next(unsigned count, ZUKISktParameter** out, unsigned* fetched) = 0;
    /// `S_FALSE` when no parameter remains afterwards.
    virtual HRESULT Skip(unsigned count) = 0;
    virtual HRESULT Reset() = 0;
    /// Another enumerator at the same place.
    virtual HRESULT Clone(ZUKIEnumSktParameter** out) = 0;
};
