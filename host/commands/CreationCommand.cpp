#include "commands/CreationCommand.h"

#include <ZUKIEnumSktParameter.h>
#include <ZUKSketchFactoryToolbox.h>
#include <ZUKSketcherSettings.h>

namespace plexor
{

namespace
{

constexpr bool RemoveDecodersAtEnd = true;
constexpr bool UndoAtInterrupt = true;

} // namespace

CreationCommand::CreationCommand(const Tool& tool, ToolOptions options)
    : ZUKComBaseSmartGeom(ZUKString(tool.name), 0, ZUKCommandMode::Exclusive, RemoveDecodersAtEnd, UndoAtInterrupt),
      _Tool(tool),
      _Options(std::move(options))
{
    const ZUKBaseUnknown_var shape = tool.makeShape(_Options);
    _Geometry = ZUKQuery<ZUKISktSmartGeometry>(shape);
    _Element = ZUKQuery<ZUKISketchingElement>(shape);
    for (const Click& click : tool.clicks)
    {
        const auto agent = ZUKNew<ZUKSketchingAssistant>("GripPoint" + std::to_string(click.gripPoint));
        agent->SetCurrentElem(_Element, click.gripPoint);
        _Agents.push_back(agent);
    }
}

CreationCommand::~CreationCommand()
{
    // The shape and its parameters hold each other until this. It wipes the shape, so it never comes sooner.
    _Agents.front()->InitializeAcquisition();
}

void CreationCommand::BuildSpecificGraph()
{
    std::vector<const ZUKDialogState*> states;
    for (ZUKSketchingAssistant* agent : _Agents)
        states.push_back(AddDialogState({agent}));
    states.push_back(nullptr);

    for (std::size_t i = 0; i < _Agents.size(); ++i)
    {
        const ZUKDialogState* state = states[i];
        const ZUKDialogState* next = states[i + 1];
        ZUKStateCondition* moved = IsLastSktAssistantPrevaluation(_Agents[i]);
        ZUKStateCondition* clicked = IsLastSktAssistantValuation(_Agents[i]);
        const auto isLast = [this, next, shortcut = _Tool.clicks[i].shortcut] { return !next || Holds(shortcut); };

        // The first transition that holds is taken.
        AddTransition({.from = state, .to = state, .condition = moved, .action = [this] { RubberElem(); }});
        AddTransition({.from = state, .condition = clicked, .guard = isLast, .action = [this] { FixGripPoint(true); }});
        AddTransition({.from = state, .to = next, .condition = clicked, .action = [this] { FixGripPoint(false); }});
    }
}

/// The base class calls this once it has committed the shape, before the dimensions.
ZUKStatusChangeRC CreationCommand::Cancel2(ZUKCommand*, ZUKNotification*)
{
    const ZUKI2DCurve_var curve = FindCreatedCurve();
    if (!curve || !_Tool.Is(Tool::Bounded))
        return ZUKStatusChangeRC::Completed;

    if (!curve->GetStartPoint())
        ZUKAppendComponent(&_Created, curve->MakeStartPoint());
    if (!curve->GetEndPoint())
        ZUKAppendComponent(&_Created, curve->MakeEndPoint());
    if (_Tool.Is(Tool::Continuing))
        JoinToPrevious(*curve);
    return ZUKStatusChangeRC::Completed;
}

int CreationCommand::GetAgents(ZUKListPtrZUKDialogAgent& agents)
{
    for (ZUKSketchingAssistant* agent : _Agents)
        agents.Append(agent);
    return 0;
}

bool CreationCommand::Holds(Shortcut shortcut)
{
    switch (shortcut)
    {
    case Shortcut::AllTyped:
        return ParamsValuated();
    case Shortcut::SectorTyped:
        return IsSectorTyped();
    case Shortcut::None:
        break;
    }
    return false;
}

/// The sector is the last of an arc's parameters.
bool CreationCommand::IsSectorTyped()
{
    ZUKHandle<ZUKIEnumSktParameter> parameters;
    if (_Element->GetParams(parameters.Out()) != S_OK)
        return false;

    bool typed = false;
    parameters->Reset();
    for (ZUKHandle<ZUKISktParameter> parameter; parameters->Next(1, parameter.Out(), nullptr) == S_OK;)
        typed = parameter->GetStatus() == ZUKISktParameter::Status::Typed;
    return typed;
}

void CreationCommand::FixGripPoint(bool last)
{
    SetGripPoint(last ? this : nullptr);
    if (last)
        _Complete = true;
    else
        ++_ClickCount;
}

/// The shape's own curve comes before any that its constraints needed.
ZUKI2DCurve_var CreationCommand::FindCreatedCurve() const
{
    for (const ZUKBaseUnknown_var& element : _Created)
    {
        if (ZUKI2DCurve_var curve = ZUKQuery<ZUKI2DCurve>(element))
            return curve;
    }
    return nullptr;
}

/// The shape knows only a position and a direction; that they came from a curve is the command's knowledge.
void CreationCommand::JoinToPrevious(ZUKI2DCurve& curve)
{
    ZUKI2DCurve& previous = *_Options.previous;
    if (!previous.GetEndPoint())
    {
        // An arc runs counter-clockwise however it was drawn, so either of its ends may be the joint.
        Vec2 unused;
        Vec2 joint;
        Vec2 start;
        Vec2 end;
        previous.GetEndPoints(unused.data(), joint.data());
        curve.GetEndPoints(start.data(), end.data());
        previous.SetEndPoint(Distance(start, joint) < Distance(end, joint) ? curve.GetStartPoint()
                                                                           : curve.GetEndPoint());
    }

    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    if (!settings || !settings->GetCreateGeometricCst())
        return;

    ZUKBaseUnknown_var tangency;
    ZUKSketchFactoryToolbox::CreateConstraint(&curve, nullptr, &previous, nullptr, nullptr, nullptr, nullptr,
                                              ZUK2DCstType::Tangent, 0, 0, nullptr, &ZUKBaseUnknown::ClassId(),
                                              tangency.Out());
    ZUKAppendComponent(&_Created, tangency);
}

} // namespace plexor
