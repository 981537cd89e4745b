#pragma once

#include <ZUKBaseUnknown.h>

class ZUKNotification;

/// An object whose changes others listen to.
class ZUK_EXPORT ZUKIModelEvents : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKIModelEvents, ZUKBaseUnknown);

public:
    /// Hands the notification to the listeners at once. It stays the caller's, and may be a local.
    virtual void Dispatch(const ZUKNotification& notification) = 0;
};
