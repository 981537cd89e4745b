#pragma once

#include <ZUKISktLifeObserver.h>
#include <ZUKSktElementStack.h>

/// The transient elements last picked on the 3D background.
class ZUK_EXPORT ZUKSktFarElementStack : public ZUKSktElementStack, public ZUKISktLifeObserver
{
    ZUK_CLASS(ZUKSktFarElementStack, ZUKSktElementStack);

public:
    /// Made at the first call; it lives until the library is unloaded.
    static ZUKSktFarElementStack& GetUniqueInstance();
    static ZUKSktFarElementStack* _UniqueStack;

    HRESULT OnObjectDestruction(ZUKBaseUnknown* object, int reason) override;

protected:
    ZUKSktFarElementStack() = default;
    ~ZUKSktFarElementStack() override = default;
};
