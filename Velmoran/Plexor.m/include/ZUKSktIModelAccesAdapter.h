#pragma once

#include <ZUKBaseUnknown.h>

class ZUKListPtrZUKSktConstraint;
class ZUKSktConstraint;

/// The list operations of ZUKISktModelAccess, for an implementation in another library that keeps the list itself. Each
/// entry holds a reference, which the derived class releases when it drops the list. Without a list nothing can be
/// registered: S_FALSE.
class ZUK_EXPORT ZUKSktIModelAccesAdapter : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKSktIModelAccesAdapter, ZUKBaseUnknown);

public:
    /// Lends the derived class's list, or null.
    virtual HRESULT GetRegCstList(ZUKListPtrZUKSktConstraint** list) = 0;

    HRESULT GetRegCstCount(int* count);
    HRESULT GetRegCst(int from, int count, ZUKSktConstraint** out, int* got);
    HRESULT RegisterConstraint(ZUKSktConstraint* cst);
    HRESULT UnregisterConstraint(ZUKSktConstraint* cst);

private:
    ZUKListPtrZUKSktConstraint* FindList();
};
