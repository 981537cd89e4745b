#pragma once

#include <ZUKI2DPoint.h>
#include <ZUKSketchingAssistant.h>
#include <ZUKSktPoint.h>
#include <ZUKStateCommand.h>

#include <optional>

namespace plexor
{

/// Places one point. It shows how a command that makes its geometry itself uses a pick agent, without the library's
/// base command.
class PointCommand : public ZUKStateCommand
{
public:
    explicit PointCommand(const ZUKString& name = "point");

    void BuildGraph() override;
    ZUKStatusChangeRC Cancel(ZUKCommand* from, ZUKNotification* notification) override;

protected:
    /// Adds the state in which the point is placed.
    const ZUKDialogState* AddPointState() { return AddDialogState({_Agent}); }
    bool IsPointClicked() const { return IsClicked(*_Agent); }
    /// The point that was clicked, or else a new one with the constraints that the agent found for it.
    ZUKI2DPoint_var PlacePoint();

    static bool IsClicked(ZUKSketchingAssistant& agent);
    /// Where the agent's valuation lies; nothing when it has none.
    static std::optional<Vec2> GetPosition(ZUKSketchingAssistant& agent);
    /// The point of the sketch that lies there, if any.
    static ZUKI2DPoint_var GetCoincidentPoint(ZUKSketchingAssistant& agent);

private:
    ZUKHandle<ZUKSktPoint> _Shape = ZUKNew<ZUKSktPoint>();
    ZUKHandle<ZUKSketchingAssistant> _Agent = ZUKNew<ZUKSketchingAssistant>("Point");
};

} // namespace plexor
