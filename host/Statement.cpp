#include "Statement.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace plexor
{

namespace
{

constexpr std::string_view Blanks = " \t\r\n\f\v";

/// Any number, finite or not; one too large or too small for a double reads as infinite.
std::optional<double> Parse(std::string_view word)
{
    if (word.size() > 1 && word[0] == '+' && word[1] != '-')
        word.remove_prefix(1);

    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error == std::errc::invalid_argument || end != word.data() + word.size())
        return std::nullopt;
    return error == std::errc() ? value : std::numeric_limits<double>::infinity();
}

bool IsNameCharacter(unsigned char c)
{
    return std::isalnum(c) != 0 || c == '-' || c == '_';
}

/// A `#` between a word and a digit numbers a menu item, as in `Concentric#2`.
std::string_view WithoutComment(std::string_view line)
{
    for (std::size_t at = line.find('#'); at != std::string_view::npos; at = line.find('#', at + 1))
    {
        const bool numbers = at > 0 && at + 1 < line.size() &&
                             IsNameCharacter(static_cast<unsigned char>(line[at - 1])) &&
                             std::isdigit(static_cast<unsigned char>(line[at + 1])) != 0;
        if (!numbers)
            return line.substr(0, at);
    }
    return line;
}

} // namespace

Statement::Statement(std::string_view line)
{
    line = WithoutComment(line);
    std::size_t start = line.find_first_not_of(Blanks);
    while (start != std::string_view::npos)
    {
        const std::size_t end = line.find_first_of(Blanks, start);
        _Words.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(Blanks, end);
    }
}

bool Statement::AtNumber() const
{
    return !AtEnd() && Parse(_Words[_Next]);
}

std::string Statement::Word(std::string_view what)
{
    if (AtEnd())
        throw ScriptError(std::string(what) + " is missing");
    return _Words[_Next++];
}

std::string Statement::Name(std::string_view what)
{
    std::string name = Word(what);
    if (!std::all_of(name.begin(), name.end(), IsNameCharacter))
        throw ScriptError(std::string(what) + " takes only letters, digits, - and _, not " + Quoted(name));
    return name;
}

double Statement::Number(std::string_view what)
{
    const std::string word = Word(what);
    const std::optional<double> value = Parse(word);
    if (!value || !std::isfinite(*value))
        throw ScriptError(std::string(what) + " must be a finite number, not " + Quoted(word));
    return *value;
}

int Statement::Integer(std::string_view what)
{
    const double value = Number(what);
    return static_cast<int>(
        std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool Statement::Flag(std::string_view flag)
{
    const auto found = std::find(_Words.begin() + static_cast<std::ptrdiff_t>(_Next), _Words.end(), flag);
    if (found == _Words.end())
        return false;
    _Words.erase(found);
    return true;
}

std::optional<std::string> Statement::Attribute(std::string_view key)
{
    const std::string prefix = std::string(key) + '=';
    const auto found = std::find_if(_Words.begin() + static_cast<std::ptrdiff_t>(_Next), _Words.end(),
                                    [&](const std::string& word) { return word.starts_with(prefix); });
    if (found == _Words.end())
        return std::nullopt;

    std::string value = found->substr(prefix.size());
    _Words.erase(found);
    return value;
}

void Statement::End() const
{
    if (!AtEnd())
        throw ScriptError("unexpected " + Quoted(_Words[_Next]));
}

std::string Quoted(std::string_view word)
{
    constexpr std::size_t Longest = 40;

    std::string text(word.substr(0, Longest));
    std::replace_if(
        text.begin(), text.end(), [](unsigned char c) { return std::iscntrl(c) != 0; }, '?');
    return '\'' + text + (word.size() > Longest ? "...'" : "'");
}

std::string Formatted(double value)
{
    constexpr int Digits = 12;

    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value + 0.0, std::chars_format::general, Digits);
    return {text, written.ptr};
}

} // namespace plexor
