#include "CommandLine.h"
#include "support/Workbench.h"

#include <gmock/gmock.h>

using namespace plexor;
using testing::HasSubstr;
using testing::StartsWith;

namespace
{

struct Outcome
{
    int status;
    std::string output;
    std::string errors;
};

class Program : public testing::Test, protected WorkbenchWatch
{
protected:
    static Outcome Launch(const std::vector<std::string>& arguments, const std::string& script = {})
    {
        std::istringstream input(script);
        std::ostringstream output;
        std::ostringstream errors;
        const int status = RunProgram(arguments, input, output, errors);
        return {status, output.str(), errors.str()};
    }
};

TEST_F(Program, PrintsASceneAsItWasGiven)
{
    const std::string scene = "point P 10 0\n"
                              "point C 0 0.333333333333 construction\n"
                              "line L 10 0 -20 5 start=P\n"
                              "circle O 0 0.333333333333 4 centre=C construction\n"
                              "arc A 0 0 10 270 360 end=P\n"
                              "ellipse E 1 2 3 7 30\n"
                              "spline S 0 0 5 5 10 0 end=P\n";
    const Outcome outcome = Launch({"-"}, scene + "\n  #1 nothing\r\ncancel#nor this\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.output, scene);
}

TEST_F(Program, RefusesABadStatementAndChangesNothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"jump 1 2", "unknown statement 'jump'"},
        {"point Q 1", "Y is missing"},
        {"point Q 1 2 3", "unexpected '3'"},
        {"point Q nan 2", "finite"},
        {"point Q 1e999 2", "finite"},
        {"point Q 1x 2", "finite"},
        {"point P 3 4", "already"},
        {"point origin 3 4", "already"},
        {"point 12 3 4", "cannot be a number"},
        {"point Q 1 2 start=P", "has no start"},
        {"line M 1 1 1 1", "degenerate"},
        {"line M 1 2 5 5 start=P centre=P", "has no centre"},
        {"line M 1 1 5 5 end=Z", "no element 'Z'"},
        {"line M 1 1 5 5 end=C", "not a point"},
        {"circle D 0 0 -1", "degenerate"},
        {"spline S 0 0 5", "Y is missing"},
        {"view 0 0 0", "degenerate"},
        {"set snap maybe", "on or off"},
        {"set magic on", "unknown setting"},
        {"set grid 10 2 10", "VGRADUATIONS is missing"},
        {"draw spiral", "unknown tool"},
        {"draw line diameter", "unexpected"},
        {"draw tangent-arc C", "neither a line nor an arc"},
        {"move 1e40 0", "too far"},
        {"click 1 2 lock lock", "unexpected"},
        {"drag h-axis 0 0", "cannot be dragged"},
        {"drop", "nothing is being dragged"},
    };
    for (const auto& [statement, complaint] : cases)
    {
        SCOPED_TRACE(statement);
        const std::string scene = "point P 1 2\ncircle C 0 0 5\n";
        const Outcome outcome = Launch({"-"}, scene + statement + "\npoint Later 0 0\n");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors, testing::AllOf(StartsWith("-:3: "), HasSubstr(complaint)));
        EXPECT_EQ(outcome.output, scene);
    }
}

TEST_F(Program, KeepsGoingWithTheRunningCommandUntouched)
{
    const Outcome outcome = Launch({"-", "--keep-going"}, "draw line\nclick 10 10\ndraw spiral\nclick 30 40\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr("line l1 10 10 30 40 start=p1 end=p2\n"));
}

TEST_F(Program, BuildsNothingOnWhatTheRunningCommandMade)
{
    const std::string drawing = "draw ellipse\nclick 30 30\nmove 30.3 60\n";
    for (const char* statement : {"drag p1 30 30", "line L 30 30 80 80 start=p1"})
    {
        const Outcome outcome = Launch({"-"}, drawing + statement);
        EXPECT_EQ(outcome.output, "at 30 30 free\nat 30 60 align-vertical:p1\n");
        EXPECT_EQ(outcome.errors, "-:4: 'p1' is still being drawn\n");
        EXPECT_EQ(Launch({"-"}, drawing + "click 70 45\nclick 25 45\n" + statement).errors, "");
    }
}

TEST_F(Program, ExplainsItsUsage)
{
    const std::vector<std::string> mistakes[] = {
        {}, {"a", "b"}, {"-", "--out"}, {"-", "--fast"}, {"no-such-script.plx"}, {PLEXOR_SOURCE_DIR}};
    for (const auto& arguments : mistakes)
    {
        const Outcome outcome = Launch(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_THAT(outcome.errors, StartsWith("plexor: "));
    }
    EXPECT_THAT(Launch({"--help"}).output, StartsWith("usage: "));
    EXPECT_THAT(Launch({"--version"}).output, StartsWith("plexor 1"));
}

TEST(Commands, LeaveTheSketchAsItWasWhereverTheyAreInterrupted)
{
    const std::string scene = "point P 10 20\nline L 10 20 90 20 start=P\ncircle C 50 60 15\n";
    const std::string gestures[] = {"move 30 20.4", "click 30 20.4", "move 50 45.3", "click 50 45.3", "move 70 33"};
    const std::pair<const char*, int> commands[] = {
        {"draw point", 1}, {"draw plain-line", 3},    {"draw line", 3},    {"draw circle", 3},  {"draw arc", 5},
        {"draw arc-3", 5}, {"draw tangent-arc L", 1}, {"drag P 10 20", 5}, {"drag L 40 20", 5}, {"drag C 65 60", 5}};
    for (const auto& [command, count] : commands)
    {
        Workbench bench;
        bench.Play(scene);
        for (int played = 0; played <= count; ++played)
        {
            bench.Play(command);
            for (int i = 0; i < played; ++i)
                bench.Play(gestures[i]);
            EXPECT_EQ(bench.Finish(), scene) << command << " after " << played;
            for (const SketchGeometry* element : bench.GetSketch().GetGeometries())
                EXPECT_TRUE(element->IsPickable()) << command;
        }
    }
}

} // namespace
