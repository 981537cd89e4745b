#include "commands/DragCommand.h"

#include <ZUKI3DDecoderAgent.h>
#include <ZUKViewerEvent.h>

namespace plexor
{

bool DragCommand::CanDrag(const SketchGeometry& element)
{
    using enum GeometryKind;
    const GeometryKind kind = element.GetKind();
    return !element.IsBuiltIn() && (kind == Point || kind == Line || kind == Circle);
}

DragCommand::DragCommand(SketchGeometry& element, Vec2 pick, bool fixedRadius)
    : ZUKStateCommand("drag"), _Element(&element), _Pick(pick), _FixedRadius(fixedRadius)
{
    // The assistant takes the pointer to be on the circle.
    if (const auto* circle = ZUKSysDynamicCast<SketchCircle>(&element))
    {
        const Curve& curve = circle->GetCurve();
        _Pick = curve.At(curve.Invert(pick));
        _PickToCentre = curve.As<CircleSupport>().centre - _Pick;
    }
}

ZUKStatusChangeRC DragCommand::Activate(ZUKCommand*, ZUKNotification*)
{
    constexpr int UnpickableMeanwhile = 1;
    _Assistant = ZUKNew<ZUKSktManipulatorAssistant>(GetEditor(), this, "Drag", ZUKI3DDecoderAgent::ClassId(),
                                                    _Element->GetOwner(), UnpickableMeanwhile);
    _Assistant->SetObjToManip(_Element);
    _Assistant->SetPickPos(_Pick);
    _Assistant->SetFixRadius(_FixedRadius);
    _Assistant->SetInvalidParentObjs(ListCompanions());
    _Assistant->StartAssistant();
    return ZUKStatusChangeRC::Completed;
}

ZUKStatusChangeRC DragCommand::Cancel(ZUKCommand*, ZUKNotification* notification)
{
    const auto* why = ZUKSysDynamicCast<ZUKStateCancelNotification>(notification);
    if (!why || why->GetType() != ZUKStateCancelNotification::Type::End)
        ExecuteUndoAtEnd();
    else if (_AtAssistedPosition)
        _Assistant->CreateModelConstraint(nullptr);

    _Assistant->EndAssistant();
    _Assistant.Detach()->RequestDelayedDestruction();
    return ZUKStatusChangeRC::Completed;
}

ZUKNotifPropagationMode DragCommand::AnalyseNotification(ZUKCommand* sender, ZUKNotification* notification)
{
    if (ZUKSysDynamicCast<ZUKEndManipulate>(notification))
        Stop(ZUKStateCancelNotification::Type::End);
    else if (ZUKSysDynamicCast<ZUKVueNotification>(notification))
    {
        // Candidates are offered only near the element, so it must follow at every move.
        Vec2 position;
        _Assistant->DecodeManipulate(sender, notification, nullptr);
        _AtAssistedPosition = _Assistant->GetProjectedPos(position) == S_OK && MoveTo(position);
    }
    return ZUKNotifPropagationMode::DontTransmitToFather;
}

/// What moves along with the element, so that it must not snap to it: its own points and the curves bound to them.
ZUKListPtrZUKBaseUnknown DragCommand::ListCompanions() const
{
    std::vector<SketchPoint*> points = {ZUKSysDynamicCast<SketchPoint>(_Element)};
    if (const auto* curve = ZUKSysDynamicCast<SketchCurve>(_Element))
        points = {curve->GetPoint(PointRole::Start), curve->GetPoint(PointRole::End),
                  curve->GetPoint(PointRole::Centre)};
    std::erase(points, nullptr);

    ZUKListPtrZUKBaseUnknown companions;
    for (SketchPoint* point : points)
    {
        companions.Append(point);
        for (SketchCurve* curve : point->GetCurves())
            companions.Append(curve);
    }
    return companions;
}

/// False when the element cannot go there.
bool DragCommand::MoveTo(Vec2 position)
{
    if (auto* point = ZUKSysDynamicCast<SketchPoint>(_Element))
        return point->MoveTo(position);

    SketchCurve& element = *ZUKSysDynamicCast<SketchCurve>(_Element);
    const Curve& curve = element.GetCurve();
    if (element.GetKind() == GeometryKind::Line)
    {
        LineSupport line = curve.As<LineSupport>();
        line.origin = position + Dot(line.origin - position, line.direction) * line.direction;
        return element.Reshape(curve.WithSupport(line));
    }

    CircleSupport circle = curve.As<CircleSupport>();
    if (_FixedRadius)
        circle.centre = position + _PickToCentre;
    else
        circle.radius = Distance(position, circle.centre);
    return element.Reshape(curve.WithSupport(circle));
}

} // namespace plexor
