#pragma once

#include "geometry/Planar.h"

namespace plexor
{

/// The distance between the nodes of a grid in one direction; nothing when the settings give no usable one.
inline std::optional<double> GridStep(double spacing, int graduations)
{
    if (!(spacing > Tolerances::GetResolution() && std::isfinite(spacing)) || graduations < 1)
        return std::nullopt;
    return spacing / graduations;
}

} // namespace plexor
