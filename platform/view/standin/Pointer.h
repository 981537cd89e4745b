#pragma once

#include "view/standin/VisibleSet.h"

#include <ZUKCommand.h>
#include <ZUKViewer.h>

namespace plexor
{

/// The pointer over a sketch shown in a viewer. It sends its events to its father, and answers `SendObject` about
/// them: the pick ray, the mouse event, the picked paths, the visible elements and the step of a drag.
class ZUK_EXPORT Pointer : public ZUKCommand
{
    ZUK_CLASS(Pointer, ZUKCommand);

public:
    /// `plane` is where the sketch lies in the viewer's space.
    Pointer(ZUKCommand* father, ZUK3DViewer& viewer, Sketch& sketch, const ZUKMathPlane& plane);

    /// Positions are in sketch coordinates and may lie outside the window. The pick ray goes exactly through them.
    /// `modifier` holds the key bits of `ZUKMouseEvent`.
    void Move(Vec2 position, int modifier = 0);
    /// Sends no move first.
    void Click(Vec2 position, int modifier = 0);
    /// Lets go of what is being dragged.
    void Drop();

    /// Makes such an event the viewer's current one without sending it, for whoever calls a decoder directly.
    ZUKHandle<ZUKViewerEvent> Aim(Vec2 position, int modifier = 0);

protected:
    /// A notification without a viewer event of its own, such as a menu's, is about the latest one.
    ZUKBaseUnknown_var SendCommandSpecificObject(const char* className, ZUKNotification* notification) override;

private:
    void FollowViewpoint();
    ZUKViewerEvent* FindEvent(ZUKNotification* notification) const;
    ZUKHandle<ZUKVisibleElement> GetVisibleElements(ZUKNotification* notification);
    ZUKHandle<ZUKSO> Pick(const ZUKViewerEvent& event);

    ZUKHandle<ZUK3DViewer> _Viewer;
    ZUKHandle<Sketch> _Sketch;
    ZUKMathPlane _Plane;
    VisibleSet _Visible;
};

} // namespace plexor
