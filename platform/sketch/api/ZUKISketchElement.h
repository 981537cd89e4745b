#pragma once

#include <ZUKBaseUnknown.h>

/// Anything that a sketch owns.
class ZUK_EXPORT ZUKISketchElement : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISketchElement, ZUKBaseUnknown);

public:
    /// Queries the owning sketch. `E_FAIL` once the element has left it.
    virtual HRESULT GetSketch(const IID& iid, IUnknown** sketch) = 0;
};
