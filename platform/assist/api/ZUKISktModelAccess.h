#pragma once

#include <ZUKList.h>

class ZUKSktConstraint;

/// The deferred commit of a shape that does not exist in the sketch while it is drawn. The candidate accepted at each
/// click is registered here, and becomes a sketch constraint once the geometry has been created.
class ZUK_EXPORT ZUKISktModelAccess : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktModelAccess, ZUKBaseUnknown);

public:
    /// S_FALSE when none is registered; `count` may then stay unwritten.
    virtual HRESULT GetRegCstCount(int* count) = 0;
    /// Up to `count` candidates from position `from` (counted from 1), each with a reference for the caller. S_FALSE
    /// when more follow.
    virtual HRESULT GetRegCst(int from, int count, ZUKSktConstraint** out, int* got) = 0;
    /// S_FALSE when the candidate is registered already.
    virtual HRESULT RegisterConstraint(ZUKSktConstraint* cst) = 0;
    /// E_FAIL when the candidate is not registered.
    virtual HRESULT UnregisterConstraint(ZUKSktConstraint* cst) = 0;
    /// Creates the geometry, then the registered candidates, and forgets those. `created` may be null.
    virtual HRESULT ValidateModel(ZUKListValZUKBaseUnknown_var* created) = 0;
};
