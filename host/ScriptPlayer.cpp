/*
 * Runs a script line by line: the first word selects a function from a table, which reads the rest
 * of the statement and acts on the application. After a statement that leaves no command running,
 * whatever is still nameless gets its name. Gestures go through Report, which prints the valuation
 * they caused, and Finish prints the final sketch.
 */
#include "ScriptPlayer.h"

#include "Printing.h"
#include "Statements.h"

#include <ZUKDlgNotify.h>
#include <ZUKSketchingAssistant.h>

#include <ostream>

namespace plexor
{

namespace
{

struct StatementKind
{
    std::string_view word;
    void (*play)(ScriptPlayer&, Statement&);
};

// clang-format off
constexpr StatementKind StatementKinds[] = {
    {"view",     PlayView},
    {"set",      PlaySet},
    {"point",    PlayPoint},
    {"line",     PlayLine},
    {"circle",   PlayCircle},
    {"arc",      PlayArc},
    {"ellipse",  PlayEllipse},
    {"spline",   PlaySpline},
    {"draw",     PlayDraw},
    {"move",     PlayMove},
    {"click",    PlayClick},
    {"type",     PlayType},
    {"panel",    PlayPanel},
    {"menu",     PlayMenu},
    {"choose",   PlayChoose},
    {"drag",     PlayDrag},
    {"drop",     PlayDrop},
    {"cancel",   PlayCancel},
    {"snapshot", PlaySnapshot},
};
// clang-format on

} // namespace

Vec2 ReadPosition(Statement& statement)
{
    // X is read in its own statement, so that it is surely taken before Y.
    const double x = statement.Number("X");
    const Vec2 position(x, statement.Number("Y"));
    if (!IsUsable(position))
        throw ScriptError("the position is too far away");
    return position;
}

// The names listen to the application's sketch until they are destroyed, so the application must
// outlive the player.
ScriptPlayer::ScriptPlayer(Application& application, std::ostream& output, std::string outputFolder)
    : _Application(application),
      _Output(output),
      _OutputFolder(std::move(outputFolder)),
      _Names(application.GetSketch())
{
}

void ScriptPlayer::Play(std::string_view line)
{
    Statement statement(line);
    if (statement.IsEmpty())
        return;

    FindRow(StatementKinds, &StatementKind::word, statement.Word("a statement"), "statement").play(*this, statement);
    // While a command runs, what it made stays nameless, because it may still be undone. A
    // statement that throws skips this step.
    if (!_Application.GetEditor().GetActivatedCommand())
        _Names.NameTheRest();
}

void ScriptPlayer::Finish()
{
    // An unfinished command is ended first, so that its leftovers are neither named nor printed.
    // Naming must come before printing, which relies on the names.
    _Application.GetEditor().Stop();
    _Names.NameTheRest();
    PrintSketch(_Output, _Application.GetSketch());
}

void ScriptPlayer::Report(const std::function<void()>& gesture)
{
    // A valuation is described when it is published: by the end of the gesture its command may be gone.
    std::optional<std::string> caused;
    ZUKEventSubscriber listener;
    ZUKSketchingAssistant* assistant = _Application.GetActiveAssistant();
    // Each publication replaces the one before, so the last of the gesture is printed.
    const auto describe = [&](ZUKBaseUnknown*, ZUKNotification*) { caused = DescribeValuation(assistant, _Names); };
    listener.AddCallback(assistant, ZUKAgentValuationNotif::ClassName(), describe);
    listener.AddCallback(assistant, ZUKAgentPrevaluationNotif::ClassName(), describe);

    std::string warnings;
    ZUKApplicationFrame& frame = *ZUKApplicationFrame::GetFrame();
    // The reader set before is kept and put back after the gesture. Warnings are gathered
    // meanwhile, so that they follow the `at` line.
    auto reader = frame.SetNoticeReader([&warnings](const std::string& text) { warnings += "warning " + text + '\n'; });
    gesture();
    frame.SetNoticeReader(std::move(reader));
    // Without a publication the valuation is read now, from the assistant active after the
    // gesture, which need not be the one listened to.
    _Output << "at " << (caused ? *caused : DescribeValuation(_Application.GetActiveAssistant(), _Names)) << '\n'
            << warnings;
}

} // namespace plexor
