#pragma once

#include "sketch/standin/Sketch.h"

namespace plexor
{

/// The sketch that an extension of the type "Sketch" extends.
inline Sketch& SketchOf(ZUKBaseUnknown* extension)
{
    return *ZUKSysDynamicCast<Sketch>(extension);
}

} // namespace plexor
