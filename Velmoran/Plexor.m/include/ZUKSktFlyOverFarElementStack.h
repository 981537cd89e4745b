#pragma once

#include <ZUKISktLifeObserver.h>
#include <ZUKSktElementStack.h>

/// The sketch geometry last flown over, which in fly-over mode is all that offers candidates.
class ZUK_EXPORT ZUKSktFlyOverFarElementStack : public ZUKSktElementStack, public ZUKISktLifeObserver
{
    ZUK_CLASS(ZUKSktFlyOverFarElementStack, ZUKSktElementStack);

public:
    /// Made at the first call; it lives until the library is unloaded.
    static ZUKSktFlyOverFarElementStack& GetUniqueInstance();
    static ZUKSktFlyOverFarElementStack* _UniqueStack;

    HRESULT OnObjectDestruction(ZUKBaseUnknown* object, int reason) override;

protected:
    ZUKSktFlyOverFarElementStack() = default;
    ~ZUKSktFlyOverFarElementStack() override = default;
};
