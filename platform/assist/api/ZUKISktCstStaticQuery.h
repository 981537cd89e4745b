#pragma once

#include <ZUKList.h>

class ZUKListPtrZUKSktCstType;

/// What the contextual menu may offer on a shape, wherever the pointer is.
class ZUK_EXPORT ZUKISktCstStaticQuery : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktCstStaticQuery, ZUKBaseUnknown);

public:
    /// Appends the accesses of the current grip point that may be constrained. S_FALSE when there are none.
    virtual HRESULT GetAccessesSubset(ZUKRawCollint& accesses) const = 0;
    /// Appends the shape's own constraint types. S_FALSE when there are none.
    virtual HRESULT GetInternalTypes(ZUKListPtrZUKSktCstType& types) const = 0;
};
