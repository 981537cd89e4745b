/*
 * Serves the candidate-list calls of the model access by passing the list that FindList fetches to
 * the shared helpers.
 */
#include <ZUKSktIModelAccesAdapter.h>

#include "conics/RegisteredConstraints.h"

using namespace plexor;

HRESULT ZUKSktIModelAccesAdapter::GetRegCstCount(int* count)
{
    return CountRegistered(FindList(), count);
}

HRESULT ZUKSktIModelAccesAdapter::GetRegCst(int from, int count, ZUKSktConstraint** out, int* got)
{
    return CopyRegistered(FindList(), from, count, out, got);
}

HRESULT ZUKSktIModelAccesAdapter::RegisterConstraint(ZUKSktConstraint* cst)
{
    // The helper takes a reference, so a null candidate is turned away here.
    return cst ? AddRegistered(FindList(), *cst) : E_FAIL;
}

HRESULT ZUKSktIModelAccesAdapter::UnregisterConstraint(ZUKSktConstraint* cst)
{
    return RemoveRegistered(FindList(), cst);
}

ZUKListPtrZUKSktConstraint* ZUKSktIModelAccesAdapter::FindList()
{
    ZUKListPtrZUKSktConstraint* list = nullptr;
    // Callers see a failed fetch as a null list.
    return SUCCEEDED(GetRegCstList(&list)) ? list : nullptr;
}
