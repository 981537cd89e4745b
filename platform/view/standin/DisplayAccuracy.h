#pragma once

#include <ZUKDisplayAccuracy.h>

namespace plexor
{

/// The values behind the display accuracy settings, with their defaults.
struct DisplayAccuracy
{
    ZUK2DAccuracyMode mode = ZUK2DAccuracyMode::Proportional;
    double fixed = 0.02;
    double proportional = 0.02;
};

/// The settings in force, to be read or changed.
ZUK_EXPORT DisplayAccuracy& GetDisplayAccuracy();

} // namespace plexor
