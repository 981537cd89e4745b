#pragma once

#include <ZUKString.h>

/// An object with a name for people to read.
class ZUK_EXPORT ZUKIAlias : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKIAlias, ZUKBaseUnknown);

public:
    virtual ZUKString GetAlias() = 0;
};
