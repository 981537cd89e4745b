#pragma once

#include <ZUKBaseUnknown.h>

/// Is told when an observed element dies.
class ZUK_EXPORT ZUKISktLifeObserver : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktLifeObserver, ZUKBaseUnknown);

public:
    /// The object is still whole. The observer may unregister meanwhile.
    virtual HRESULT OnObjectDestruction(ZUKBaseUnknown* object, int reason) = 0;
};
