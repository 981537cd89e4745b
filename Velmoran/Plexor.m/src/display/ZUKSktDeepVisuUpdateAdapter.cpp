/*
 * Rebuilds the display of the adapted object by sending it an empty and then a fill notification,
 * both inside one transaction; an object without ZUKIModelEvents gets only an assertion.
 */
#include <ZUKSktDeepVisuUpdateAdapter.h>

#include "Assertions.h"

#include <ZUKIModelEvents.h>
#include <ZUKSktModifyEmpty.h>

using namespace plexor;

void ZUKSktDeepVisuUpdateAdapter::DeepVisuUpdate()
{
    ZUKBaseUnknown* const object = GetImpl();
    const auto events = ZUKQuery<ZUKIModelEvents>(object);
    if (!events)
    {
        AssertOnHandle();
        return;
    }
    events->Dispatch(ZUKBeginTransactionOn(object));
    events->Dispatch(ZUKSktModifyEmpty(object, ZUKSktModifyEmpty::Mode::Empty));
    events->Dispatch(ZUKSktModifyEmpty(object, ZUKSktModifyEmpty::Mode::Fill));
    events->Dispatch(ZUKEndTransactionOn(object));
}
