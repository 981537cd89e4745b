#pragma once

#include "ScriptPlayer.h"

#include <optional>
#include <sstream>

namespace plexor
{

/// One run of the program for a fuzzer. It aborts when a number that is not finite is printed, or when a component
/// outlives it. With PLEXOR_FUZZ_ECHO set it prints each statement first, which turns a finding into a script.
class Session
{
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Answers what the statement printed; nothing for a bad one.
    std::string Play(const std::string& line);

private:
    std::string TakeOutput();

    std::size_t _LiveObjects;
    std::ostringstream _Output;
    std::optional<Application> _Application;
    std::optional<ScriptPlayer> _Player;
};

} // namespace plexor
