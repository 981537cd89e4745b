#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plexor
{

/// A statement that cannot be played. Whoever throws it has not changed anything yet.
class ScriptError : public std::runtime_error
{
public:
    using runtime_error::runtime_error;
};

/// One line of a script, read word by word. Every reader throws ScriptError when the next word does not suit it.
class Statement
{
public:
    /// Splits the line at blanks and drops its comment, which starts with a `#` at the beginning of a word.
    explicit Statement(std::string_view line);

    bool IsEmpty() const { return _Words.empty(); }
    bool AtEnd() const { return _Next == _Words.size(); }
    bool AtNumber() const;

    /// The next word. `what` names it in the error: "a tool".
    std::string Word(std::string_view what);
    /// The next word, made of letters, digits, `-` and `_` only.
    std::string Name(std::string_view what);
    /// The next word as a finite number.
    double Number(std::string_view what);
    int Integer(std::string_view what);

    /// Takes `flag` out of the words that remain, wherever it stands; false when it is not there.
    bool Flag(std::string_view flag);
    /// Takes `key=VALUE` out of the words that remain, and gives VALUE.
    std::optional<std::string> Attribute(std::string_view key);

    /// Refuses the statement when words remain. Call it before changing anything.
    void End() const;

private:
    std::vector<std::string> _Words;
    std::size_t _Next = 0;
};

/// A word of the script between quotes, shortened and made printable, for an error message.
std::string Quoted(std::string_view word);

/// A number as the program prints it: 12 significant digits, and no negative zero.
std::string Formatted(double value);

} // namespace plexor
