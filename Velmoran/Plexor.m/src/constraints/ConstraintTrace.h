#pragma once

#include <ZUKLog.h>

namespace plexor
{

/// What the candidates write to while they snap and combine.
extern ZUKTrace constraintTrace;

} // namespace plexor
