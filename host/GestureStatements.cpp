/*
 * Plays the statements that start, feed and end the editor's interactive commands. Drawing and
 * dragging build a command and hand it to the editor, moves and clicks reach it through the
 * pointer, and a drop or a cancel finishes it. Each statement is read to its end before the editor
 * is touched, so a malformed one leaves the running command as it was.
 */
#include "Statements.h"

#include "commands/CreationCommand.h"
#include "commands/DragCommand.h"
#include "commands/PlainLineCommand.h"

namespace plexor
{

namespace
{

/// The curve that a tangent arc goes on from.
ZUKI2DCurve_var ReadPreviousCurve(ScriptPlayer& player, Statement& statement)
{
    // FindLasting refuses a curve made by the running command, which the Stop in ReadCommand could
    // take away again.
    const std::string name = statement.Word("the line or arc to go on from");
    auto* curve = ZUKSysDynamicCast<SketchCurve>(&player.GetNames().FindLasting(name));
    // An arc has the kind Circle too; being open tells it from a full circle, which has no end to
    // go on from.
    const bool suits = curve && !curve->IsBuiltIn() && !curve->GetCurve().IsClosed() &&
                       (curve->GetKind() == GeometryKind::Line || curve->GetKind() == GeometryKind::Circle);
    if (!suits)
        throw ScriptError(Quoted(name) + " is neither a line nor an arc");
    return curve;
}

ZUKHandle<ZUKStateCommand> ReadCommand(ScriptPlayer& player, Statement& statement)
{
    const std::string name = statement.Word("a tool");
    if (name == "point" || name == "plain-line")
    {
        statement.End();
        // Both branches must have one type, hence the conversion to a handle of the base command.
        return name == "point" ? ZUKNew<PointCommand>() : ZUKHandle<PointCommand>(ZUKNew<PlainLineCommand>());
    }

    const Tool& tool = FindRow(GetTools(), &Tool::name, name, "tool");
    ToolOptions options;
    if (tool.Is(Tool::Continuing))
        options.previous = ReadPreviousCurve(player, statement);
    if (tool.Is(Tool::Round) && statement.Flag("diameter"))
        options.radialType = ZUKSktRadialType::Diameter;
    statement.End();

    // Before the shape reads the sketch: the interruption may undo a drag of the previous curve.
    player.GetApplication().GetEditor().Stop();
    return ZUKNew<CreationCommand>(tool, std::move(options));
}

// Reads a position and the optional modifiers, then sends the event from within Report, so that
// the valuation it causes is printed. With `lock` and `free` both given, the two key bits are
// combined; with neither, the modifier is 0.
void PlayPointerEvent(ScriptPlayer& player, Statement& statement, void (Pointer::*event)(Vec2, int))
{
    const Vec2 position = ReadPosition(statement);
    const int lock = statement.Flag("lock") ? ZUKMouseEvent::ControlKey : 0;
    const int free = statement.Flag("free") ? ZUKMouseEvent::ShiftKey : 0;
    statement.End();
    player.Report([&] { (player.GetApplication().GetPointer().*event)(position, lock | free); });
}

} // namespace

void PlayDraw(ScriptPlayer& player, Statement& statement)
{
    // The argument is evaluated first, so an error in the statement is thrown before Start is
    // called.
    player.GetApplication().GetEditor().Start(ReadCommand(player, statement));
}

void PlayMove(ScriptPlayer& player, Statement& statement)
{
    PlayPointerEvent(player, statement, &Pointer::Move);
}

void PlayClick(ScriptPlayer& player, Statement& statement)
{
    PlayPointerEvent(player, statement, &Pointer::Click);
}

void PlayDrag(ScriptPlayer& player, Statement& statement)
{
    const std::string name = statement.Word("the element to drag");
    // The reference is used again after Stop below, so it must not be to something the running
    // command made.
    SketchGeometry& element = player.GetNames().FindLasting(name);
    if (!DragCommand::CanDrag(element))
        throw ScriptError(Quoted(name) + " cannot be dragged");
    const Vec2 pick = ReadPosition(statement);
    const bool fixedRadius = statement.Flag("fixed-radius");
    statement.End();

    Editor& editor = player.GetApplication().GetEditor();
    editor.Stop(); // first, so that the new command finds the element where an undo leaves it
    editor.Start(ZUKNew<DragCommand>(element, pick, fixedRadius));
}

void PlayDrop(ScriptPlayer& player, Statement& statement)
{
    statement.End();
    // Any other running command, or none, is refused here, so a drop cannot end a drawing tool.
    if (!ZUKSysDynamicCast<DragCommand>(player.GetApplication().GetEditor().GetActivatedCommand()))
        throw ScriptError("nothing is being dragged");
    player.GetApplication().GetPointer().Drop();
}

void PlayCancel(ScriptPlayer& player, Statement& statement)
{
    statement.End();
    player.GetApplication().GetEditor().Stop();
}

} // namespace plexor
