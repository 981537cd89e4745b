#pragma once

#include "ScriptPlayer.h"
#include "sketch/standin/SketcherOptions.h"
#include "support/Checks.h"

#include <ZUKSketchingAssistant.h>

#include <sstream>

namespace plexor
{

/// What watches over a workbench; a base, so that it outlives the application.
class WorkbenchWatch
{
public:
    /// What the two logs have received. A test that provokes a message in the abend log must ask for that log:
    /// a message that nobody asked for fails the test.
    const CapturedLog& AbendLog();
    const CapturedLog& ErrorLog() const { return _ErrorLog; }

protected:
    WorkbenchWatch();
    ~WorkbenchWatch();

private:
    std::optional<LeakCheck> _Leaks;
    CapturedLog _AbendLog{Log::Abend};
    CapturedLog _ErrorLog{Log::Error};
    bool _AbendExpected = false;
};

/// The program's own application, for a test: a sketch on any plane, its current editor, a viewer centred on the
/// origin and 200 wide (so the search tolerance is 2), and default settings (`GetSketcherOptions()` changes them).
/// When it dies, components that leaked fail the test, so declare it before the handles that the test holds.
///
///     Workbench bench;
///     SketchLine* line = bench.GetSketch().AddLine({10, 20}, {90, 20});
///     ZUKSketchingAssistant& agent = bench.Acquire(ZUKNew<ZUKSktPoint>());
///     EXPECT_EQ(bench.Move({30, 20.5}), "30 20 on-curve:l1");
///
///     bench.Play("circle C 60 20 30\n draw line\n click 10 20 free");
class Workbench : public WorkbenchWatch, public Application
{
public:
    static constexpr int Lock = ZUKMouseEvent::ControlKey;
    static constexpr int Free = ZUKMouseEvent::ShiftKey;

    explicit Workbench(const ZUKMathPlane& plane = {}, const ZUKMathTransformation& placement = {});

    /// Plays statements, one a line, and answers what they printed. A bad one throws ScriptError.
    std::string Play(const std::string& script);
    /// Interrupts the running command and answers the printed sketch.
    std::string Finish();

    /// The element that a script or the output calls so.
    template <class Kind = SketchGeometry>
    Kind& Get(const std::string& name)
    {
        return *ZUKSysDynamicCast<Kind>(&_Player.GetNames().Find(name));
    }

    /// Pointer events by the real road. They answer their `at` line without that word: "30 20 on-curve:A", "none".
    std::string Move(Vec2 position, int keys = 0);
    std::string Click(Vec2 position, int keys = 0);

    /// Starts a command that does nothing but keep one pick agent acquiring that grip point of the shape. The agent
    /// lives, and the shape keeps its state, until the next command starts or the workbench dies.
    ZUKSketchingAssistant& Acquire(IUnknown* shape, int gripPoint = 1);
    /// The same for any agent.
    void RunAgent(ZUKDialogAgent& agent);

private:
    std::string TakeOutput();
    std::string Answer(const std::function<void()>& gesture);

    std::ostringstream _Output;
    ScriptPlayer _Player;
};

/// For `TEST_F`, with the workbench's operations in scope.
class WorkbenchTest : public testing::Test, public Workbench
{
public:
    using Workbench::Workbench;
};

} // namespace plexor
