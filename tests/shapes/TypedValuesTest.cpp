#include "support/Transcript.h"
#include "support/Workbench.h"

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

using namespace plexor;

namespace
{

/// The words of the printed row that starts with these two words.
std::vector<std::string> RowOf(const std::string& sketch, const std::string& kind, const std::string& name)
{
    std::istringstream rows(sketch);
    for (std::string row; std::getline(rows, row);)
    {
        std::istringstream words(row);
        std::vector<std::string> split{std::istream_iterator<std::string>(words), {}};
        if (split.size() > 2 && split[0] == kind && split[1] == name)
            return split;
    }
    return {};
}

/// A circle's or an arc's radius, a line's length, as printed.
std::optional<double> SizeOf(const std::string& sketch, const std::string& name)
{
    for (const char* round : {"circle", "arc"})
    {
        if (const auto row = RowOf(sketch, round, name); !row.empty())
            return std::stod(row[4]);
    }
    const auto row = RowOf(sketch, "line", name);
    if (row.size() < 6)
        return std::nullopt;
    return std::hypot(std::stod(row[4]) - std::stod(row[2]), std::stod(row[5]) - std::stod(row[3]));
}

/// The value of the dimension that measures the element, as printed.
std::optional<double> DimensionOf(const std::string& sketch, const std::string& name)
{
    for (const char* type : {"radius", "length"})
    {
        if (const auto row = RowOf(sketch, "constraint", type); row.size() == 4 && row[2] == name)
            return std::stod(row[3]);
    }
    return std::nullopt;
}

// A typed value holds the pointer on its circle. What the pointer meets within the resolution of that circle counts as
// met, be it a line that misses the circle by a hair or a model point just off it; the shape and its dimension carry
// the typed value all the same.
TEST(TypedValues, AreThoseOfTheShapeAndItsDimension)
{
    const std::string nearPoint = "view 0 50 300\npoint Q 0 100.0009\n";
    const std::string nearLine = "line K -30 20.0005 90 20.0005\n";
    // A circle through (0, 0) and (2, 0) of radius 100 passes 0.0009 above Q.
    const std::string belowChord = "view 1 0 10\npoint Q 1 -0.005900125\n";
    struct Case
    {
        std::string script;
        const char* element;
        double value;
    };
    const Case cases[] = {
        {nearLine + "draw circle\nclick 0 0\ntype Radius_Value 20\nclick 0.3 19.6", "c1", 20},
        {nearPoint + "draw circle\nclick 0 0 free\ntype Radius_Value 100\nclick 0.1 100.1", "c1", 100},
        {nearPoint + "draw circle diameter\nclick 0 0 free\ntype Diameter_Value 200\nclick 0.1 100.1", "c1", 100},
        {nearPoint + "draw arc\nclick 0 0 free\ntype Radius_Value 100\nclick 0.1 100.1\nclick -70 70", "c1", 100},
        {belowChord + "draw circle-3\nclick 0 0\nclick 2 0\ntype Radius_Value 100\nclick 1.02 -0.01", "c1", 100},
        {belowChord + "draw circle-3 diameter\nclick 0 0\nclick 2 0\ntype Diameter_Value 200\nclick 1.02 -0.01", "c1",
         100},
        {belowChord + "draw arc-limits\nclick 0 0\nclick 2 0\ntype Radius_Value 100\nclick 1.02 -0.01", "c1", 100},
        {"view 1 0 10\nline T -5 0 0 0\npoint Q 1 -0.005900125\ndraw tangent-arc T\ntype Radius_Value 100\n"
         "click 1.02 -0.01",
         "c1", 100},
        {nearLine + "draw line\nclick 0 0\ntype Length_Value 20\nclick 0.3 19.6", "l1", 20},
        {nearPoint + "draw line\nclick 0 0 free\ntype Length_Value 100\nclick 0.1 100.1", "l1", 100},
        {nearPoint + "draw symmetric-line\nclick 0 0 free\ntype Length_Value 200\nclick 0.1 100.1", "l1", 200},
        {nearLine + "draw polygon\nclick 0 0\ntype Radius_Value 20\nclick 0.3 19.6\nclick -14 14", "c1", 20},
        // Farther off a larger circle, a model point is no longer met.
        {"view 0 1000 200\npoint Q 0 1000.005\ndraw circle\nclick 0 0 free\ntype Radius_Value 1000\nclick 0.3 999.8",
         "c1", 1000},
        {"view 0 1000 200\npoint Q 0 1000.005\ndraw line\nclick 0 0 free\ntype Length_Value 1000\nclick 0.3 999.8",
         "l1", 1000},
        {"view 1 0 10\npoint Q 1 -0.00473337037\ndraw circle-3\nclick 0 0\nclick 2 0\ntype Radius_Value 150\n"
         "click 1.02 -0.01",
         "c1", 150},
        // A typed coordinate that misses the circle by a hair counts as met too.
        {"draw line\nclick 0 0\ntype Length_Value 20\nmove 5 18\ntype VEditor 20.0005", "l1", 20},
        {"draw arc\nclick 0 0 free\ntype Radius_Value 20\nmove 5 18\ntype VEditor 20.0005\nclick -15 10", "c1", 20},
        {nearPoint + "draw polygon\nclick 0 0 free\ntype Radius_Value 100\nclick 0.1 100.1\nclick -70 70", "c1", 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.script);
        Workbench bench;
        bench.Play(c.script);
        const std::string sketch = bench.Finish();
        const double rounding = 1e-11 * c.value;
        EXPECT_THAT(SizeOf(sketch, c.element), testing::Optional(testing::DoubleNear(c.value, rounding))) << sketch;
        EXPECT_THAT(DimensionOf(sketch, c.element), testing::Optional(testing::DoubleNear(c.value, rounding)));
        EXPECT_THAT(Transcript(sketch).CheckSketch(), testing::IsEmpty());
    }
}

// A model curve that misses a typed value's line or circle by no more than the resolution counts as met: the point
// stays on what was typed.
TEST(TypedValues, KeepTheirPointsWhereAModelCurveNearlyMeetsThem)
{
    const struct
    {
        const char* script;
        std::vector<std::string> rows;
    } cases[] = {
        {"circle C 0 0 20\ndraw point\nmove 3 19.5\ntype VEditor 20.0005\nclick 3 19.5",
         {"point p1 0 20.0005", "constraint distance p1 h-axis 20.0005"}},
        {"arc A 0 0 20 -60 60\ndraw point\nmove 19.9 1\ntype UEditor 20.0005\nclick 19.9 1",
         {"point p1 20.0005 0", "constraint distance p1 v-axis 20.0005"}},
        {"circle C 20 10.0005 10\ndraw line\nclick 0 0\ntype Angle_Value 0\nclick 20 0.3",
         {"line l1 0 0 20 0 start=origin end=p1", "constraint angle l1 h-axis 0"}},
        {"circle C 40.0005 0 20\ndraw circle\nclick 0 0 free\ntype Radius_Value 20\nclick 20 0.3",
         {"point p2 20 0", "circle c1 0 0 20 centre=p1"}},
    };
    for (const auto& [script, rows] : cases)
    {
        SCOPED_TRACE(script);
        Workbench bench;
        bench.Play(script);
        const std::string sketch = bench.Finish();
        for (const std::string& row : rows)
            EXPECT_THAT(sketch, testing::HasSubstr(row + "\n"));
        EXPECT_THAT(Transcript(sketch).CheckSketch(), testing::IsEmpty());
    }
}

} // namespace
