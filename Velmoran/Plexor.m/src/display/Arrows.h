/// The arrows that show a direction from a point, at a constant size on screen.
#pragma once

#include <ZUKRep.h>

namespace plexor
{

/// The direction that the user is giving, in the colour of the bag that takes it.
ZUKGraphicOwner<ZUK2DRep> MakeDirectionArrow(Vec2 root, Vec2 direction);
/// The red arrow on the line from which an angle is measured.
ZUKGraphicOwner<ZUK2DRep> MakeReferenceArrow(Vec2 root, Vec2 direction);

} // namespace plexor
