#pragma once

#include <ZUKBaseUnknown.h>

class ZUKVisPropertiesValues;

/// An element that can be shown for a while with other graphic properties than its own.
class ZUK_EXPORT ZUKISktVolatileProperties : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktVolatileProperties, ZUKBaseUnknown);

public:
    /// The values are copied.
    virtual HRESULT SetVolatileProperties(const ZUKVisPropertiesValues* values) = 0;
    virtual HRESULT ResetVolatileProperties() = 0;
};
