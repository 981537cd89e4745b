#pragma once

#include <ZUKBaseUnknown.h>

/// Says through which interface an element keeps its visual properties.
class ZUK_EXPORT ZUKISktPropertiesIIDProvider : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktPropertiesIIDProvider, ZUKBaseUnknown);

public:
    /// The interface derives from ZUKIVisPropertiesAbstract. The identifier outlives the provider.
    virtual HRESULT GetPropertiesIID(const IID** iid) = 0;
};
