#pragma once

#include <ZUKBaseUnknown.h>

/// Marks an element that is computed from others: a command that creates one has the sketch evaluated.
class ZUK_EXPORT ZUKISktProceduralGeometry : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktProceduralGeometry, ZUKBaseUnknown);
};
