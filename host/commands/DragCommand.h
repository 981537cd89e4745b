#pragma once

#include "sketch/standin/Sketch.h"

#include <ZUKSktManipulatorAssistant.h>
#include <ZUKStateCommand.h>

namespace plexor
{

/// Drags a point, a line or a circle from the press to the release of the pointer. A line stays parallel to itself;
/// a circle changes its radius, or slides when that is fixed.
class DragCommand : public ZUKStateCommand
{
    ZUK_CLASS(DragCommand, ZUKStateCommand);

public:
    static bool CanDrag(const SketchGeometry& element);

    /// `pick` is where the pointer was pressed.
    DragCommand(SketchGeometry& element, Vec2 pick, bool fixedRadius);

    /// One state, without an agent: the manipulator assistant brings its own.
    void BuildGraph() override { AddDialogState({}); }
    ZUKStatusChangeRC Activate(ZUKCommand* from, ZUKNotification* notification) override;
    ZUKStatusChangeRC Cancel(ZUKCommand* from, ZUKNotification* notification) override;

protected:
    ZUKNotifPropagationMode AnalyseNotification(ZUKCommand* sender, ZUKNotification* notification) override;

private:
    ZUKListPtrZUKBaseUnknown ListCompanions() const;
    bool MoveTo(Vec2 position);

    ZUKHandle<SketchGeometry> _Element;
    Vec2 _Pick;
    Vec2 _PickToCentre;
    bool _FixedRadius;
    bool _AtAssistedPosition = false;
    ZUKHandle<ZUKSktManipulatorAssistant> _Assistant;
};

} // namespace plexor
