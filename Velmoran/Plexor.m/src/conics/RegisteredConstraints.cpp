/*
 * Works on lists of constraints without duplicates, in which the list owns one reference on each
 * entry that it was given: adding detaches a reference into it, and removing releases that
 * reference.
 */
#include "conics/RegisteredConstraints.h"

#include "Assertions.h"

#include <ZUKSktConstraint.h>

#include <algorithm>

namespace plexor
{

HRESULT CountRegistered(const ZUKListPtrZUKSktConstraint* list, int* count)
{
    if (!list)
        return S_FALSE;

    Store(count, list->Size());
    return list->IsEmpty() ? S_FALSE : S_OK;
}

HRESULT CopyRegistered(const ZUKListPtrZUKSktConstraint* list, int from, int count, ZUKSktConstraint** out, int* got)
{
    if (!list || from < 1 || count < 1)
        return E_FAIL;
    if (!got || !out)
        return AssertOnPointer();

    // With 5 entries, from 4 and count 3, two remain and are copied with S_OK. A count of 1 gives
    // S_FALSE, since one is left over.
    const int remaining = std::max(0, list->Size() - (from - 1));
    *got = std::min(count, remaining);
    for (int index = 0; index < *got; ++index)
    {
        if (ZUKSktConstraint* cst = (*list)[from + index])
            ZUKHandOver(&out[index], cst);
    }
    return count >= remaining ? S_OK : S_FALSE;
}

HRESULT AddRegistered(ZUKListPtrZUKSktConstraint* list, ZUKSktConstraint& cst)
{
    if (!list || list->Locate(&cst) != 0)
        return S_FALSE;

    list->Append(ZUKHandle(&cst).Detach());
    return S_OK;
}

HRESULT RemoveRegistered(ZUKListPtrZUKSktConstraint* list, ZUKSktConstraint* cst)
{
    if (!list || !cst || list->RemoveValue(cst) == 0)
        return E_FAIL;

    // Adopts the list's reference without adding one and releases it, so cst may be destroyed
    // here.
    ZUKHandle<ZUKSktConstraint>::Adopt(cst).Reset();
    return S_OK;
}

} // namespace plexor
