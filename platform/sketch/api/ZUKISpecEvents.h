#pragma once

#include <ZUKBaseUnknown.h>

/// A feature that publishes its deletion through the callbacks of the component model.
class ZUK_EXPORT ZUKISpecEvents : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISpecEvents, ZUKBaseUnknown);

public:
    virtual const char* GetDeleteEvent() = 0;
};
