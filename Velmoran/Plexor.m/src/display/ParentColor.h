#pragma once

#include <ZUKColor.h>

namespace plexor
{

/// Of a pending shape that is itself the parent of the best candidate.
inline constexpr ZUKColor ParentColor{40, 140, 225};

} // namespace plexor
