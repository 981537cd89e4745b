#pragma once

#include <ZUKBaseUnknown.h>

class ZUKISktLifeObserver;

/// An element that announces its death: the moment it leaves its sketch.
class ZUK_EXPORT ZUKISktLifeObservable : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktLifeObservable, ZUKBaseUnknown);

public:
    /// The observer is not held, and counts once however often it is added. Remove it before it dies.
    virtual HRESULT AddObserver(ZUKISktLifeObserver* observer) = 0;
    virtual HRESULT RemoveObserver(ZUKISktLifeObserver* observer) = 0;
};
