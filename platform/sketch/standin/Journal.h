#pragma once

#include <ZUKBaseUnknown.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace plexor
{

/// Remembers how to take back what one command does to a sketch.
class ZUK_EXPORT Journal
{
public:
    /// Starts a command. What an earlier one did stays for good.
    void Begin();

    /// Keeps what the command did, and records no more.
    void Commit();

    /// Takes back what the command did, the last change first, and records no more. Does nothing outside a command.
    void Undo();

    /// A number that no other command has; 0 outside a command.
    std::uint64_t GetCommand() const { return _Open ? _CommandCount : 0; }

    template <class Step>
    void Record(Step&& undo)
    {
        if (_Open)
            _Steps.emplace_back(std::forward<Step>(undo));
    }

    /// Makes a change that belongs to no command, and so outlasts an undo of the one that is running.
    template <class Change>
    void Bypass(Change&& change)
    {
        const bool open = std::exchange(_Open, false);
        change();
        _Open = open;
    }

private:
    std::vector<std::function<void()>> _Steps;
    std::uint64_t _CommandCount = 0;
    bool _Open = false;
};

} // namespace plexor
