/*
 * Turns a line set, or the trace of a plane seen edge-on, into pairs of end points and draws each
 * set of pairs in one call.
 */
#include "display/grid/ZUK3DGridGP.h"

#include <ZUKRender.h>

using namespace plexor;

void ZUK3DGridGP::DrawLineSet(ZUKGridDrawContext& context, const ZUKGridLineSet& lines)
{
    const Vec3 strides[] = {lines.steps.x() * context.plane.GetFirstDirection(),
                            lines.steps.y() * context.plane.GetSecondDirection()};
    std::vector<Vec3> ends;
    // Counts of 3 and 2 give 4 + 3 lines, since both loops include their last index: 7 lines, 14
    // points.
    ends.reserve(2 * (lines.counts[0] + lines.counts[1] + 2));
    for (const int axis : {0, 1})
    {
        const Vec3 across = lines.counts[1 - axis] * strides[1 - axis];
        for (int index = 0; index <= lines.counts[axis]; ++index)
        {
            const Vec3 start = lines.corner + index * strides[axis];
            ends.insert(ends.end(), {start, start + across});
        }
    }
    context.render.Draw3DSegments(ends);
}

void ZUK3DGridGP::DrawEdgeOnLine(ZUKGridDrawContext& context, const std::array<Vec3, 2>& ends)
{
    context.render.Draw3DSegments(ends);
}
