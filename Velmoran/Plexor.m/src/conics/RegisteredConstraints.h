/// The list operations of ZUKISktModelAccess, on a list whose entries each hold a reference. The list may be null.
#pragma once

#include <ZUKListPtrZUKSktConstraint.h>

namespace plexor
{

HRESULT CountRegistered(const ZUKListPtrZUKSktConstraint* list, int* count);
/// The output of a null entry stays unwritten.
HRESULT CopyRegistered(const ZUKListPtrZUKSktConstraint* list, int from, int count, ZUKSktConstraint** out, int* got);
/// S_FALSE without a list, as for a candidate that it holds already.
HRESULT AddRegistered(ZUKListPtrZUKSktConstraint* list, ZUKSktConstraint& cst);
HRESULT RemoveRegistered(ZUKListPtrZUKSktConstraint* list, ZUKSktConstraint* cst);

} // namespace plexor
