#pragma once

#include <ZUKBaseUnknown.h>

/// Marks a constraint between sketch geometry and geometry in space.
class ZUK_EXPORT ZUKI2DHybConstraint : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKI2DHybConstraint, ZUKBaseUnknown);
};
