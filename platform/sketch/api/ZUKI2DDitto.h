#pragma once

#include <ZUKBaseUnknown.h>

/// Marks a placed instance of a detail.
class ZUK_EXPORT ZUKI2DDitto : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKI2DDitto, ZUKBaseUnknown);
};
