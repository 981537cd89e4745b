#pragma once

#include <bit>
#include <cstdint>

namespace plexor
{

/// The low 32 bits of an address, for `%x`: enough to tell objects apart in a trace.
inline unsigned TraceAddress(const void* object)
{
    return static_cast<unsigned>(std::bit_cast<std::uintptr_t>(object));
}

} // namespace plexor
