#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plexor
{

/// What the `plexor` program printed for a script, and the checks that can be made from that text alone.
/// Each check answers the faults it found, as sentences; none means all is well.
class Transcript
{
public:
    using Row = std::vector<std::string>;
    using Faults = std::vector<std::string>;

    /// Numbers that differ by no more than this are the same, in millimetres or degrees.
    static constexpr double Near = 2e-3;

    explicit Transcript(const std::string& output);

    /// Checks the expectations that a script holds in its comments:
    ///
    ///     move 80 20.9     #= at 80 20 on-curve:A
    ///     #= line * 10 10 40 10 start=*     a line that starts so; * is any word
    ///     #= no item Reset                  no such line
    ///     #= constraints on horizontal      exactly these constraint types, in any order
    ///
    /// An expectation looks at the output from the latest `at` line up to the next one.
    Faults CheckExpectations(const std::string& script) const;

    /// Checks that every number is finite, that bound points lie where their curves say, and that constraints hold.
    Faults CheckSketch() const;

private:
    static Row Split(const std::string& line);
    static std::string Join(const Row& row);
    static std::optional<double> Number(const std::string& word);

    static bool WordMatches(const std::string& wanted, const std::string& word);
    static bool RowMatches(const Row& wanted, const Row& row);
    std::vector<Row> RowsOfGesture(int gesture) const;
    std::optional<std::string> Miss(const Row& wanted, int gesture) const;

    std::vector<Row> _Rows;
};

} // namespace plexor
