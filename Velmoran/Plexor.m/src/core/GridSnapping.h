#pragma once

#include <ZUKBaseUnknown.h>

class ZUKSketcherSettings;
class ZUKSktConstraint;

namespace plexor
{

/// Moves the candidate along its locus towards the sketch's own grid, if it has one, or else that of the settings.
/// A grid without a usable horizontal step leaves it where it is.
void SnapCandidateToGrid(ZUKSktConstraint& candidate, IUnknown* sketch, const ZUKSketcherSettings& settings);

} // namespace plexor
