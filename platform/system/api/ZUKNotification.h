#pragma once

#include <ZUKBaseUnknown.h>

/// Base of what components send each other to say that something happened. Its class says what.
class ZUK_EXPORT ZUKNotification : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKNotification, ZUKBaseUnknown);
};
