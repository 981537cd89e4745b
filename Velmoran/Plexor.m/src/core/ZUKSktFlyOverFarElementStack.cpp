#include <ZUKSktFlyOverFarElementStack.h>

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
    return OnElementDestruction(object);
}
