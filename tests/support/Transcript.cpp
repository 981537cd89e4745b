/*
 * Compares the printed output of a run with the expectations written behind "#=" in its script.
 * The constructor splits the output into rows of words, and CheckExpectations walks the script,
 * counting gestures so that each expectation is held against the rows of the latest one. Miss does
 * that comparison with RowMatches and WordMatches. Problems are returned as text, so an empty list
 * means that all expectations were met.
 */
#include "support/Transcript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <sstream>

namespace plexor
{

namespace
{

// These statements count as gestures, and each is expected to print one `at` row.
bool PrintsAt(const std::string& statement)
{
    return statement == "move" || statement == "click" || statement == "type" || statement == "choose";
}

bool IsAttribute(const std::string& word)
{
    return word == "construction" || word.find('=') != std::string::npos;
}

} // namespace

Transcript::Transcript(const std::string& output)
{
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
    {
        if (Row row = Split(line); !row.empty())
            _Rows.push_back(std::move(row));
    }
}

Transcript::Faults Transcript::CheckExpectations(const std::string& script) const
{
    Faults faults;
    int gestures = 0;
    int lineNumber = 0;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
    {
        ++lineNumber;
        const Row words = Split(line);
        // Counted before the expectation on the same line is read, so "click 10 20 #= at 10 20" is
        // about that very click.
        if (!words.empty() && PrintsAt(words[0]))
            ++gestures;

        const std::size_t mark = line.find("#=");
        const Row wanted = mark == std::string::npos ? Row() : Split(line.substr(mark + 2));
        if (wanted.empty())
            continue;
        if (const auto seen = Miss(wanted, gestures))
            faults.push_back("line " + std::to_string(lineNumber) + ": expected `" + Join(wanted) + "`, saw" + *seen);
    }

    const auto answers = std::count_if(_Rows.begin(), _Rows.end(), [](const Row& row) { return row[0] == "at"; });
    // If the numbers differ, expectations may have been compared with the rows of the wrong
    // gesture.
    if (answers != gestures)
        faults.push_back(std::to_string(answers) + " `at` lines for " + std::to_string(gestures) + " gestures");
    return faults;
}

/// Nothing when the expectation is met, else the lines that were printed instead.
std::optional<std::string> Transcript::Miss(const Row& wanted, int gesture) const
{
    // Looks at the whole output and not at one gesture. The order is free but repeats count, and
    // the word alone demands that there are no constraints.
    if (wanted[0] == "constraints")
    {
        Row types;
        for (const Row& row : _Rows)
        {
            if (row[0] == "constraint")
                types.push_back(row.at(1));
        }
        if (std::is_permutation(types.begin(), types.end(), wanted.begin() + 1, wanted.end()))
            return std::nullopt;
        return " `" + Join(types) + '`';
    }

    const bool negated = wanted[0] == "no" && wanted.size() > 1;
    const Row pattern(wanted.begin() + (negated ? 1 : 0), wanted.end());
    bool found = false;
    std::string seen;
    for (const Row& row : RowsOfGesture(gesture))
    {
        if (row[0] != pattern[0])
            continue;
        found = found || RowMatches(pattern, row);
        seen += " `" + Join(row) + '`';
    }
    // Met when a plain pattern was found or a negated one was not.
    if (found != negated)
        return std::nullopt;
    return seen.empty() ? " nothing" : seen;
}

std::vector<Transcript::Row> Transcript::RowsOfGesture(int gesture) const
{
    std::vector<Row> rows;
    // Rows before the first `at` belong to gesture 0, and an `at` row opens its own gesture.
    int current = 0;
    for (const Row& row : _Rows)
    {
        if (row[0] == "at")
            ++current;
        if (current == gesture)
            rows.push_back(row);
    }
    return rows;
}

/// Leading words match by position; attributes, and the kinds of an `at` line, in any order.
bool Transcript::RowMatches(const Row& wanted, const Row& row)
{
    constexpr std::ptrdiff_t WordsBeforeKinds = 3;
    const bool hasKinds = wanted[0] == "at" && std::ssize(wanted) > WordsBeforeKinds;
    const auto loose =
        hasKinds ? wanted.begin() + WordsBeforeKinds : std::find_if(wanted.begin(), wanted.end(), IsAttribute);
    const std::ptrdiff_t fixed = loose - wanted.begin();
    // An `at` row may not have kinds beyond those wanted, while other rows may carry extra words.
    // The length check also keeps the iterators below within the row.
    if (std::ssize(row) < fixed || (hasKinds && row.size() != wanted.size()))
        return false;

    const auto isInRest = [&](const std::string& want)
    { return std::any_of(row.begin() + fixed, row.end(), [&](const auto& word) { return WordMatches(want, word); }); };
    return std::equal(wanted.begin(), loose, row.begin(), WordMatches) && std::all_of(loose, wanted.end(), isInRest);
}

bool Transcript::WordMatches(const std::string& wanted, const std::string& word)
{
    const auto wantedNumber = Number(wanted);
    const auto number = Number(word);
    // Numbers compare by value, so "10" matches "10.0".
    if (wantedNumber && number)
        return std::abs(*wantedNumber - *number) <= Near;
    // "start=*" accepts any word that begins with "start=".
    if (wanted.ends_with("=*"))
        return word.starts_with(wanted.substr(0, wanted.size() - 1));
    // The part before a colon is enough: "end" matches "end:l1".
    return wanted == "*" || wanted == word || wanted == word.substr(0, word.find(':'));
}

Transcript::Row Transcript::Split(const std::string& line)
{
    std::istringstream words(line);
    return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

std::string Transcript::Join(const Row& row)
{
    std::string line;
    for (const std::string& word : row)
        line += (line.empty() ? "" : " ") + word;
    return line;
}

std::optional<double> Transcript::Number(const std::string& word)
{
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // The whole word has to be a number, so "3mm" is none. The empty word needs its own test,
    // because parsing it also stops at the terminator.
    if (word.empty() || *end != '\0')
        return std::nullopt;
    return value;
}

} // namespace plexor
