#pragma once

#include "geometry/Planar.h"

#include <algorithm>

class ZUKSketcherSettings;

namespace plexor
{

/// The distances between the nodes of the grid in force. Nothing along a direction whose values are unusable.
struct GridSteps
{
    std::optional<double> horizontal;
    std::optional<double> vertical;

    /// Nothing snaps to a grid without a horizontal step, but an unusable vertical one gives way to it.
    std::optional<double> Vertical() const { return vertical ? vertical : horizontal; }
    /// The smaller of the two steps that snapping uses.
    std::optional<double> Finest() const
    {
        return horizontal ? std::optional(std::min(*horizontal, *Vertical())) : std::nullopt;
    }
};

/// The grid of the sketch, if it has one of its own, else that of the settings, which may be null. The settings'
/// vertical values count only when the settings say that they differ from the horizontal ones.
GridSteps ReadGridSteps(IUnknown* sketch, const ZUKSketcherSettings* settings);

} // namespace plexor
