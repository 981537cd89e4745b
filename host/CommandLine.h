#pragma once

namespace plexor
{

/// The whole `plexor` program. Answers its exit status.
int RunProgram(int argc, const char* const argv[]);

} // namespace plexor
