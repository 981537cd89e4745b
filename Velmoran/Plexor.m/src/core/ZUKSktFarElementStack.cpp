#include <ZUKSktFarElementStack.h>

#include "Assertions.h"

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktFarElementStack, ZUKISktLifeObserver);

ZUKSktFarElementStack* ZUKSktFarElementStack::_UniqueStack = nullptr;

ZUKSktFarElementStack& ZUKSktFarElementStack::GetUniqueInstance()
{
    static ZUKSktFarElementStack instance;
    _UniqueStack = &instance;
    return instance;
}

ZUKSktFarElementStack::~ZUKSktFarElementStack()
{
    ZUKSktElementStack::Empty(); // while this is still the observer that the elements know
    _UniqueStack = nullptr;
}

HRESULT ZUKSktFarElementStack::OnObjectDestruction(ZUKBaseUnknown* object, int)
{
    if (!object)
        return AssertFailed("no sender");
    RemoveOneLeafElement(object);
    return S_OK;
}
