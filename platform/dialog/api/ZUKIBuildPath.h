#pragma once

#include <ZUKPathElement.h>

/// An object that knows the path that leads to it.
class ZUK_EXPORT ZUKIBuildPath : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKIBuildPath, ZUKBaseUnknown);

public:
    /// A new path, which the caller owns, ending with the object. Where the object lies in `context`, which may be
    /// null, the path starts as that does.
    virtual HRESULT GetElementPath(const ZUKPathElement* context, ZUKPathElement*& path) = 0;
};
