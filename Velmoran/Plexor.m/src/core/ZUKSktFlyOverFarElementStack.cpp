/*
 * Provides the one shared stack of far elements for fly-over, separate from that of
 * ZUKSktFarElementStack, and drops the paths to an object when told of that object's destruction.
 */
#include <ZUKSktFlyOverFarElementStack.h>

#include "Assertions.h"
#include "core/UniqueElementStack.h"

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktFlyOverFarElementStack, ZUKISktLifeObserver);

ZUKSktFlyOverFarElementStack* ZUKSktFlyOverFarElementStack::_UniqueStack = nullptr;

ZUKSktFlyOverFarElementStack& ZUKSktFlyOverFarElementStack::GetUniqueInstance()
{
    return UniqueInstance<ZUKSktFlyOverFarElementStack>();
}

HRESULT ZUKSktFlyOverFarElementStack::OnObjectDestruction(ZUKBaseUnknown* object, int)
{
    if (!object)
        return AssertFailed("no sender"); // reported as this stack's
    RemoveOneLeafElement(object);
    return S_OK;
}
