/*
 * Defines the one trace that the display code writes to.
 */
#pragma once

#include <ZUKLog.h>

namespace plexor
{

inline ZUKTrace visuTrace("OMBRIX_VISU", "Sketching Assistant Visu traces.");

} // namespace plexor
