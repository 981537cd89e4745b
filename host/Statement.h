#pragma once

#include <cstddef>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plexor
{

/// Scripts and the program's output give angles in degrees.
inline constexpr double RadiansPerDegree = std::numbers::pi / 180;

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
    /// Splits the line at blanks and drops its comment.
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
    /// The same, cut to the nearest `int` towards zero.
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

/// The row of a table whose `key` is that word; ScriptError "unknown WHAT" when there is none.
template <class Table, class Row>
const Row& FindRow(const Table& table, std::string_view Row::*key, std::string_view word, std::string_view what)
{
    for (const Row& row : table)
    {
        if (row.*key == word)
            return row;
    }
    throw ScriptError("unknown " + std::string(what) + ' ' + Quoted(word));
}

/// A number as the program prints it: 12 significant digits, and no negative zero.
std::string Formatted(double value);

} // namespace plexor
