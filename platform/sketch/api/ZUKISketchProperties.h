#pragma once

#include <ZUK2DEltType.h>
#include <ZUKBaseUnknown.h>

/// How a sketch treats what is drawn in it.
class ZUK_EXPORT ZUKISketchProperties : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISketchProperties, ZUKBaseUnknown);

public:
    /// The kind that new curves and points get.
    virtual HRESULT GetCreationEltType(ZUK2DEltType* kind) = 0;
};
