#pragma once

#include <ZUKBaseUnknown.h>

/// An element whose representation can be rebuilt together with all that is under it.
class ZUK_EXPORT ZUKISktDeepVisuUpdate : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktDeepVisuUpdate, ZUKBaseUnknown);

public:
    virtual void DeepVisuUpdate() = 0;
};
