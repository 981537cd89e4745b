/*
 * Runs the application inside a test: scripts and pointer gestures go through one ScriptPlayer,
 * whose printed text gathers in a shared stream. Taking the text empties that stream, so one
 * operation's output does not run into the next. The watch is built before the application and
 * destroyed after it, so its leak check and logs cover the application's whole life.
 */
#include "support/Workbench.h"

#include <ZUKISketchingElement.h>

namespace plexor
{

namespace
{

/// One state that is never left.
class LoneAgentCommand : public ZUKStateCommand
{
public:
    explicit LoneAgentCommand(ZUKDialogAgent& agent) : ZUKStateCommand("LoneAgent"), _Agent(&agent) {}
    ~LoneAgentCommand() override { _Agent->InitializeAcquisition(); }

    void BuildGraph() override { AddDialogState({_Agent}); }

private:
    ZUKHandle<ZUKDialogAgent> _Agent;
};

/// Some components are made on first use and stay for good. They are no leaks, so they must exist before any count.
void MakeLastingComponents()
{
    Application application;
    std::ostringstream output;
    ScriptPlayer player(application, output);
    for (const char* statement : {"draw line", "click 10 10", "move 20 30"})
        player.Play(statement);
}

} // namespace

WorkbenchWatch::WorkbenchWatch()
{
    static bool first = true;
    // The exchange clears the flag at once, so the warm-up runs for the first workbench of the
    // process only.
    if (std::exchange(first, false))
    {
        const CapturedLog abends(Log::Abend);
        const CapturedLog errors(Log::Error);
        const CapturedLog traces(Log::Trace);
        MakeLastingComponents();
    }
    // Counting starts here, not among the member initialisers, so the warm-up's components stay
    // out of it.
    _Leaks.emplace();
}

WorkbenchWatch::~WorkbenchWatch()
{
    // The application is already gone here, so messages logged during its destruction count too.
    if (!_AbendExpected)
    {
        EXPECT_EQ(_AbendLog.Text(), "") << "in the abend log";
    }
}

const CapturedLog& WorkbenchWatch::AbendLog()
{
    _AbendExpected = true;
    return _AbendLog;
}

Workbench::Workbench(const ZUKMathPlane& plane, const ZUKMathTransformation& placement)
    : Application(plane, placement), _Player(*this, _Output, testing::TempDir())
{
}

std::string Workbench::Play(const std::string& script)
{
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        _Player.Play(line);
    return TakeOutput();
}

std::string Workbench::Finish()
{
    _Player.Finish();
    return TakeOutput();
}

std::string Workbench::Move(Vec2 position, int keys)
{
    return Answer([&] { GetPointer().Move(position, keys); });
}

std::string Workbench::Click(Vec2 position, int keys)
{
    return Answer([&] { GetPointer().Click(position, keys); });
}

ZUKSketchingAssistant& Workbench::Acquire(IUnknown* shape, int gripPoint)
{
    const auto agent = ZUKNew<ZUKSketchingAssistant>("Agent");
    agent->SetCurrentElem(ZUKQuery<ZUKISketchingElement>(shape), gripPoint);
    RunAgent(*agent);
    // The local handle ends here; the running command's own handle keeps the agent alive.
    return *agent;
}

void Workbench::RunAgent(ZUKDialogAgent& agent)
{
    GetEditor().Start(ZUKNew<LoneAgentCommand>(agent));
}

std::string Workbench::TakeOutput()
{
    std::string text = _Output.str();
    _Output.str({});
    return text;
}

std::string Workbench::Answer(const std::function<void()>& gesture)
{
    constexpr std::string_view Lead = "at ";
    // Drops leftovers, as the text must begin with the lead word.
    _Output.str({});
    _Player.Report(gesture);
    const std::string text = TakeOutput();
    // For "at 30 20 on-curve:l1" the newline is at 20, so 20 - 3 = 17 characters follow the lead.
    return text.substr(Lead.size(), text.find('\n') - Lead.size());
}

} // namespace plexor
