#include "commands/PointCommand.h"

#include <ZUKI2DWFFactory.h>
#include <ZUKISketch.h>
#include <ZUKISketchingElement.h>
#include <ZUKSktEditorToolbox.h>

namespace plexor
{

PointCommand::PointCommand(const ZUKString& name) : ZUKStateCommand(name)
{
    _Agent->SetCurrentElem(ZUKQuery<ZUKISketchingElement>(_Shape), 1);
}

void PointCommand::BuildGraph()
{
    AddTransition(
        {.from = AddPointState(), .guard = [this] { return IsPointClicked(); }, .action = [this] { PlacePoint(); }});
}

ZUKStatusChangeRC PointCommand::Cancel(ZUKCommand*, ZUKNotification* notification)
{
    const auto* why = ZUKSysDynamicCast<ZUKStateCancelNotification>(notification);
    if (!why || why->GetType() != ZUKStateCancelNotification::Type::End)
        ExecuteUndoAtEnd();
    else if (const auto sketch = ZUKAsk<ZUKISketch>(ZUKSktEditorToolbox::GetActiveSketchForm))
    {
        sketch->Evaluate();
        sketch->Update();
    }
    return ZUKStatusChangeRC::Completed;
}

ZUKI2DPoint_var PointCommand::PlacePoint()
{
    if (ZUKI2DPoint_var existing = GetCoincidentPoint(*_Agent))
        return existing;

    const std::optional<Vec2> position = GetPosition(*_Agent);
    const auto factory = ZUKAsk<ZUKI2DWFFactory>(ZUKSktEditorToolbox::GetActiveSketchForm);
    ZUKI2DPoint_var point = position && factory ? factory->CreatePoint(position->data()) : nullptr;
    if (point)
    {
        _Shape->SetModelEntity(point);
        _Agent->CreateModelConstraint(nullptr);
    }
    return point;
}

bool PointCommand::IsClicked(ZUKSketchingAssistant& agent)
{
    return agent.GetValuation() == ZUKSketchingAssistant::ValuationMode::Valuation;
}

std::optional<Vec2> PointCommand::GetPosition(ZUKSketchingAssistant& agent)
{
    const ZUKMathPoint2D* position = nullptr;
    if (agent.GetProjectedPos(position) != S_OK)
        return std::nullopt;
    return *position;
}

ZUKI2DPoint_var PointCommand::GetCoincidentPoint(ZUKSketchingAssistant& agent)
{
    ZUKBaseUnknown_var element;
    agent.GetCoincidentPoint(*element.Out());
    return ZUKQuery<ZUKI2DPoint>(element);
}

} // namespace plexor
