#pragma once

#include <ZUKBaseUnknown.h>

/// A feature: a node in the tree of a document.
class ZUK_EXPORT ZUKISpecObject : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISpecObject, ZUKBaseUnknown);

public:
    /// Null at the top.
    virtual ZUKHandle<ZUKISpecObject> GetFather() = 0;

    /// The container in which the document keeps the feature, or null.
    virtual ZUKBaseUnknown_var GetFeatContainer() = 0;
};

using ZUKISpecObject_var = ZUKHandle<ZUKISpecObject>;
