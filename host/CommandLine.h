#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace plexor
{

/// The whole `plexor` program, given the arguments after its own name and its three standard streams. Answers its
/// exit status: 0, 1 after a bad statement, 2 for bad usage or an unreadable script.
int RunProgram(const std::vector<std::string>& arguments, std::istream& input, std::ostream& output,
               std::ostream& errors);

} // namespace plexor
