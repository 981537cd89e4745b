#pragma once

#include <ZUKBaseUnknown.h>

/// Marks a reusable group of 2D geometry.
class ZUK_EXPORT ZUKI2DDetail : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKI2DDetail, ZUKBaseUnknown);
};
