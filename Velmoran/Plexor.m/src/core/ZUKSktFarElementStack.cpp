#include <ZUKSktFarElementStack.h>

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
    return OnElementDestruction(object);
}
