#pragma once

#include "commands/PointCommand.h"

#include <ZUKI2DCurve.h>
#include <ZUKSktLine.h>

namespace plexor
{

/// Places a point, then draws a line from it. The line is a real element of the sketch from the first move on, and
/// the library only says where its end goes.
class PlainLineCommand : public PointCommand
{
public:
    PlainLineCommand();

    void BuildGraph() override;

private:
    void PlaceStart();
    bool FollowPointer();
    void PlaceEnd();
    void SetPickable(bool pickable);

    ZUKHandle<ZUKSktLine> _LineShape = ZUKNew<ZUKSktLine>();
    ZUKHandle<ZUKSketchingAssistant> _EndAgent = ZUKNew<ZUKSketchingAssistant>("End");
    ZUKI2DPoint_var _Start;
    ZUKI2DCurve_var _Line;
};

} // namespace plexor
