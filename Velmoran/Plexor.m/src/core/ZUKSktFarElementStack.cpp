/*
 * Provides the one shared stack of far elements, which observes the life of its elements and drops
 * the paths to an object when told of that object's destruction.
 */
#include <ZUKSktFarElementStack.h>

#include "Assertions.h"
#include "core/UniqueElementStack.h"

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktFarElementStack, ZUKISktLifeObserver);

ZUKSktFarElementStack* ZUKSktFarElementStack::_UniqueStack = nullptr;

ZUKSktFarElementStack& ZUKSktFarElementStack::GetUniqueInstance()
{
    return UniqueInstance<ZUKSktFarElementStack>();
}

HRESULT ZUKSktFarElementStack::OnObjectDestruction(ZUKBaseUnknown* object, int)
{
    if (!object)
        return AssertFailed("no sender"); // reported as this stack's
    RemoveOneLeafElement(object);
    return S_OK;
}
