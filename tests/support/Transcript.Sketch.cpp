// The geometry here is deliberately the checker's own: it must not share a mistake with the code that it checks.

#include "support/Transcript.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>

namespace plexor
{

namespace
{

using Point = std::complex<double>;

/// An error of direction counts as the gap that it opens over this length.
constexpr double Lever = 100;
// Multiplying by this turns a vector anticlockwise by 90 degrees.
constexpr Point QuarterTurn(0, 1);

// Positive when b points anticlockwise from a: (1, 0) and (0, 1) give 1. With a of length one, the
// size is the distance of b from the line along a.
double Cross(Point a, Point b)
{
    return (std::conj(a) * b).imag();
}

Point Turn(double degrees)
{
    return std::polar(1.0, degrees * std::numbers::pi / 180);
}

/// One printed element.
struct Element
{
    std::string kind;
    // The numbers of the row in printed order, beginning with a position. A circle or arc goes on
    // with its radius, an ellipse or hyperbola with two radii and an angle in degrees. Access
    // through at() matters: a row that is too short throws, and CheckSketch reports it as
    // malformed.
    std::vector<double> values;

    Point PointAt(std::size_t index) const { return {values.at(index), values.at(index + 1)}; }
    Point At() const { return PointAt(0); }
    Point Span() const { return PointAt(2) - At(); }
    Point Direction() const { return Span() / std::abs(Span()); }
    double Radius() const { return values.at(2); }
    bool IsRound() const { return kind == "circle" || kind == "arc"; }

    /// Where the point bound as "start", "end" or "centre" belongs.
    Point Place(const std::string& role) const
    {
        const bool start = role == "start";
        if (role == "centre")
            return At();
        if (kind == "arc")
            return At() + Radius() * Turn(values.at(start ? 3 : 4));
        // These rows end with the two end points, so they are counted from the back. With too few
        // values the subtraction wraps round to a huge index, which at() rejects.
        if (kind == "parabola" || kind == "hyperbola")
            return PointAt(values.size() - (start ? 4 : 2));
        return start ? At() : PointAt(values.size() - 2);
    }

    /// From p to the whole curve, to first order for conics; 0 where the printed line does not tell.
    double Distance(Point p) const
    {
        if (kind == "point")
            return std::abs(p - At());
        if (kind == "line")
            return std::abs(Cross(Direction(), p - At()));
        if (IsRound())
            return std::abs(std::abs(p - At()) - Radius());
        if (kind == "ellipse" || kind == "hyperbola")
        {
            // Dividing by the turn brings the point into the axes of the curve. Reading index 4
            // with at() also guards the two unchecked reads below.
            const Point q = (p - At()) / Turn(values.at(4));
            const double a = values[2];
            const double b = values[3];
            // The level is 1 on the curve, and dividing its error by the slope turns it into a
            // length. With radii 10 and 5, the point (11, 0) has level 1.21 and slope 0.22, which
            // gives about 0.95 for a true distance of 1.
            const double level = std::pow(q.real() / a, 2) + (kind == "ellipse" ? 1 : -1) * std::pow(q.imag() / b, 2);
            const double slope = 2 * std::hypot(q.real() / (a * a), q.imag() / (b * b));
            // The slope vanishes at the centre, where the division would have no meaning.
            return slope > 0 ? std::abs(level - 1) / slope : std::min(a, b);
        }
        if (kind == "parabola")
        {
            // The second printed position is the focus. Along the axis the curve is y² = 4fx: with
            // f = 1 the point (1, 2) gives 4 - 4 = 0.
            const Point q = (p - At()) / Direction();
            const double width = 4 * std::abs(Span());
            return std::abs(q.imag() * q.imag() - width * q.real()) / std::hypot(2 * q.imag(), width);
        }
        return 0;
    }
};

using Sketch = std::map<std::string, Element>;

// Expects a line, if there is one, as the first element, which the ordering in Gap sees to. Pairs
// that it does not know yield 0 and so pass.
double TangencyGap(const Element& a, const Element& b)
{
    if (a.kind == "line" && b.IsRound())
        return std::abs(a.Distance(b.At()) - b.Radius());
    if (a.kind == "line" && b.kind == "ellipse")
    {
        // The root below is how far the ellipse reaches from its centre along the normal of the
        // line. With radii 10 and 5 and no rotation, a horizontal line must pass at 5 from the
        // centre.
        const Point normal = QuarterTurn * a.Direction() / Turn(b.values.at(4));
        return std::abs(a.Distance(b.At()) - std::hypot(b.values[2] * normal.real(), b.values[3] * normal.imag()));
    }
    if (a.IsRound() && b.IsRound())
    {
        const double apart = std::abs(a.At() - b.At());
        // Circles may touch from outside or from inside: radii 5 and 2 fit centres that are 7 or 3
        // apart.
        return std::min(std::abs(apart - a.Radius() - b.Radius()), std::abs(apart - std::abs(a.Radius() - b.Radius())));
    }
    return 0;
}

/// How far a constraint on one element is from holding, as a length; 0 where the checker cannot tell.
double Gap(const std::string& type, const Element& a, double value)
{
    // The unwanted part of the unit direction is the sine of the error, so a tilt of 0.001 radians
    // counts as a gap of 0.1.
    if (a.kind == "line" && (type == "horizontal" || type == "vertical"))
        return Lever * std::abs(type == "horizontal" ? a.Direction().imag() : a.Direction().real());
    if (a.kind == "line" && type == "length")
        return std::abs(std::abs(a.Span()) - value);
    if (a.IsRound() && type == "radius")
        return std::abs(a.Radius() - value);
    return 0;
}

/// The same on two elements, given points first, then lines.
double Gap(const std::string& type, const Element& a, const Element& b, double value)
{
    const bool lines = a.kind == "line" && b.kind == "line";
    if (type == "on" && a.kind == "point")
    {
        // A line within a thousandth of the radius of touching a circle counts as meeting it.
        return b.Distance(a.At()) - (b.IsRound() ? 1e-3 * b.Radius() : 0);
    }
    // Two lines coincide when the middle of one lies on the other and their directions agree;
    // either test alone would let wrong lines through.
    if (type == "on" && lines)
        return std::max(a.Distance(b.At() + b.Span() / 2.0), Lever * std::abs(Cross(a.Direction(), b.Direction())));
    if (type == "concentric")
        return std::abs(a.At() - b.At());
    // Turning one direction by 90 degrees reduces the perpendicular case to the parallel one.
    if (lines && (type == "parallel" || type == "perpendicular"))
        return Lever * std::abs(Cross(a.Direction(), b.Direction() * (type == "parallel" ? 1 : QuarterTurn)));
    if (type == "middle" && a.kind == "point" && b.kind == "line")
        return std::abs(a.At() - b.At() - b.Span() / 2.0);
    if (type == "tangent")
        return TangencyGap(a, b);
    if (type == "distance" && a.kind == "point")
        return std::abs(b.Distance(a.At()) - std::abs(value));
    return 0;
}

// Sorts a pair into points, lines, then the rest, so the checks above need only one order. Equal
// ranks keep the printed order.
double Gap(const std::string& type, const std::vector<const Element*>& parents, double value)
{
    const auto rank = [](const Element* e) { return e->kind == "point" ? 0 : e->kind == "line" ? 1 : 2; };
    if (parents.size() == 1)
        return Gap(type, *parents[0], value);
    const bool swap = rank(parents.at(1)) < rank(parents[0]);
    return Gap(type, *parents[swap ? 1 : 0], *parents[swap ? 0 : 1], value);
}

bool IsElement(const std::string& word)
{
    static const std::string kinds[] = {"point",  "line",     "circle",    "arc",  "ellipse",
                                        "spline", "parabola", "hyperbola", "conic"};
    return std::find(std::begin(kinds), std::end(kinds), word) != std::end(kinds);
}

/// True when the row is sound; throws std::out_of_range when it is malformed or names something unknown.
bool Holds(const Transcript::Row& row, const std::vector<double>& values, Sketch& sketch)
{
    if (IsElement(row[0]))
    {
        // The element is stored even if a bound point turns out to be misplaced, so later rows can
        // still refer to it.
        const Element& element = sketch[row.at(1)] = Element{row[0], values};
        return std::all_of(row.begin() + 2, row.end(),
                           [&](const std::string& word)
                           {
                               const std::size_t sign = word.find('=');
                               if (sign == std::string::npos)
                                   return true;
                               // In a word such as start=p1 the left side is the role and the
                               // right side a name. An unknown name throws, so a point has to be
                               // printed before the curves bound to it.
                               const Point bound = sketch.at(word.substr(sign + 1)).At();
                               return std::abs(bound - element.Place(word.substr(0, sign))) <= Transcript::Near;
                           });
    }
    if (row[0] != "constraint")
        return true;

    std::vector<const Element*> parents;
    // The names stand between the type and the trailing numbers: "constraint distance p1 l1 7" has
    // five words and one value, so words 2 and 3 are the parents.
    for (std::size_t i = 2; i < row.size() - values.size(); ++i)
        parents.push_back(&sketch.at(row[i]));
    return Gap(row.at(1), parents, values.empty() ? 0 : values[0]) <= Transcript::Near;
}

} // namespace

Transcript::Faults Transcript::CheckSketch() const
{
    // Rows may name these three without their being printed first.
    Sketch sketch = {
        {"origin", {"point", {0, 0}}}, {"h-axis", {"line", {0, 0, 1, 0}}}, {"v-axis", {"line", {0, 0, 0, 1}}}};
    Faults faults;
    for (const Row& row : _Rows)
    {
        std::vector<double> values;
        for (const std::string& word : row)
        {
            if (const auto value = Number(word))
                values.push_back(*value);
        }
        try
        {
            // Comes first because "nan" and "inf" also read as numbers. Such a row is not stored,
            // so a later row that relies on it can be reported as malformed.
            if (!std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); }))
                faults.push_back("not finite: " + Join(row));
            else if (!Holds(row, values, sketch))
                faults.push_back("does not hold: " + Join(row));
        }
        catch (const std::out_of_range&)
        {
            faults.push_back("malformed: " + Join(row));
        }
    }
    return faults;
}

} // namespace plexor
