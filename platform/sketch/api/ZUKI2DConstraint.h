#pragma once

#include <ZUKBaseUnknown.h>

/// Marks a constraint of a sketch.
class ZUK_EXPORT ZUKI2DConstraint : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKI2DConstraint, ZUKBaseUnknown);
};
