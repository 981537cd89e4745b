#pragma once

#include <ZUKBaseUnknown.h>

class ZUKPathElement;

/// An object that knows the way to itself from the top of its document.
class ZUK_EXPORT ZUKIPathAccess : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKIPathAccess, ZUKBaseUnknown);

public:
    /// A new path, or null.
    virtual ZUKHandle<ZUKPathElement> GetElementPath() = 0;
};
