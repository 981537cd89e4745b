#include "commands/PlainLineCommand.h"

#include <ZUKI2DLine.h>
#include <ZUKI2DWFFactory.h>
#include <ZUKISketchingElement.h>
#include <ZUKSktEditorToolbox.h>

namespace plexor
{

PlainLineCommand::PlainLineCommand() : PointCommand("plain-line")
{
    _EndAgent->SetCurrentElem(ZUKQuery<ZUKISketchingElement>(_LineShape), 1);
}

void PlainLineCommand::BuildGraph()
{
    const ZUKDialogState* start = AddPointState();
    const ZUKDialogState* end = AddDialogState({_EndAgent});
    AddTransition(
        {.from = start, .to = end, .guard = [this] { return IsPointClicked(); }, .action = [this] { PlaceStart(); }});
    AddTransition({.from = end, .guard = [this] { return IsClicked(*_EndAgent); }, .action = [this] { PlaceEnd(); }});
    AddTransition({.from = end, .to = end, .action = [this] { FollowPointer(); }});
}

void PlainLineCommand::PlaceStart()
{
    _Start = PlacePoint();
    Vec2 position;
    if (_Start && _Start->GetCoordinates(position.data()) == S_OK)
        _LineShape->SetStartPoint(position.data());
    else
        RequestDelayedDestruction();
}

/// Takes the end of the line to the agent's position, making the line the first time. False when it cannot go there.
bool PlainLineCommand::FollowPointer()
{
    const std::optional<Vec2> end = GetPosition(*_EndAgent);
    if (!end)
        return false;
    if (_Line)
        return _Line->GetEndPoint()->SetCoordinates(end->data()) == S_OK;

    Vec2 start;
    _Start->GetCoordinates(start.data());
    if (const auto factory = ZUKAsk<ZUKI2DWFFactory>(ZUKSktEditorToolbox::GetActiveSketchForm))
        _Line = factory->CreateLine(start.data(), end->data());
    if (!_Line)
        return false;

    _Line->SetStartPoint(_Start);
    _Line->MakeEndPoint();
    _LineShape->SetModelLineEntity(ZUKQuery<ZUKI2DLine>(_Line));
    SetPickable(false);
    return true;
}

void PlainLineCommand::PlaceEnd()
{
    if (!FollowPointer())
    {
        RequestDelayedDestruction();
        return;
    }

    SetPickable(true);
    if (const ZUKI2DPoint_var shared = GetCoincidentPoint(*_EndAgent))
        _Line->SetEndPoint(shared);
    _LineShape->SetModelEndPtEntity(_Line->GetEndPoint());
    _EndAgent->CreateModelConstraint(nullptr);
}

void PlainLineCommand::SetPickable(bool pickable)
{
    const ZUKPickMode mode = pickable ? ZUKPickMode::Pick : ZUKPickMode::NoPick;
    ZUKSktEditorToolbox::ChangePickMode(_Line, mode);
    ZUKSktEditorToolbox::ChangePickMode(_Line->GetEndPoint(), mode);
}

} // namespace plexor
