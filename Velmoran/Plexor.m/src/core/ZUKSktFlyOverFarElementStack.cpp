#include <ZUKSktFlyOverFarElementStack.h>

#include "Assertions.h"

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktFlyOverFarElementStack, ZUKISktLifeObserver);

ZUKSktFlyOverFarElementStack* ZUKSktFlyOverFarElementStack::_UniqueStack = nullptr;

ZUKSktFlyOverFarElementStack& ZUKSktFlyOverFarElementStack::GetUniqueInstance()
{
    static ZUKSktFlyOverFarElementStack instance;
    _UniqueStack = &instance;
    return instance;
}

ZUKSktFlyOverFarElementStack::~ZUKSktFlyOverFarElementStack()
{
    ZUKSktElementStack::Empty(); // while this is still the observer that the elements know
    _UniqueStack = nullptr;
}

HRESULT ZUKSktFlyOverFarElementStack::OnObjectDestruction(ZUKBaseUnknown* object, int)
{
    if (!object)
        return AssertFailed("no sender");
    RemoveOneLeafElement(object);
    return S_OK;
}
