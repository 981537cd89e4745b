/// The colours in which a grid stands out from the viewer's background, whose channels lie in [0, 1].
#pragma once

#include <ZUKColor.h>
#include <ZUKMathVector.h>

#include <optional>

namespace plexor
{

/// Otherwise the lines are drawn in a dimmed foreground colour.
bool DoGridColorsFollowBackground();

/// Of the primary lines or of the graduations. None, after an assertion, for a background out of range.
std::optional<ZUKColor> ComputeGridColorFromBackground(const Vec3f& background, bool secondary);

/// A dark grey on a light background, a light one on a dark background.
ZUKColor ComputeGroundColor(const Vec3f& background);

} // namespace plexor
