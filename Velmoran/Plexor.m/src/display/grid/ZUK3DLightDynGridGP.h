#pragma once

#include "display/grid/ZUK3DDynGridGP.h"

#include <ZUK3DGridRep.h>
#include <ZUKString.h>

namespace plexor
{

/// Lines in both directions: from the corner, `counts` steps each way.
struct ZUKGridLineSet
{
    Vec3 corner;
    std::array<int, 2> counts;
    Vec2 steps;
    double cellArea; ///< in square millimetres of screen; in perspective, of the largest cell
};

} // namespace plexor

/// Decides which lines of a grid are worth drawing, and labels an adaptive grid with their distance.
class ZUK3DLightDynGridGP : public ZUK3DDynGridGP
{
public:
    /// `patchSize` is the side, in screen millimetres, of the smallest cell that is drawn.
    ZUK3DLightDynGridGP(const plexor::GridLayout& layout, float patchSize, ZUKSktGridRepEnums mode);

    void SetGridTolerances(double min, double max);

protected:
    void DrawGrid(plexor::ZUKGridDrawContext& context, plexor::ZUKGridPatch& patch) override;

    virtual void DrawLineSet(plexor::ZUKGridDrawContext& context, const plexor::ZUKGridLineSet& lines) = 0;
    virtual void DrawEdgeOnLine(plexor::ZUKGridDrawContext& context, const std::array<plexor::Vec3, 2>& ends) = 0;

    /// The primary lines over a patch; none when the mode hides them.
    virtual std::optional<plexor::ZUKGridLineSet> ComputeLightGrid(plexor::ZUKGridDrawContext& context,
                                                                   const plexor::ZUKGridPatch& patch) const;

private:
    void Adapt(const ZUKMathPlane& plane, plexor::ZUKGridPatch& patch);
    void FollowBackground(const ZUKViewer* viewer);
    void DrawLines(plexor::ZUKGridDrawContext& context, const plexor::ZUKGridPatch& patch);
    bool IsWorthDrawing(const plexor::ZUKGridLineSet& lines) const;
    void DrawLabel(plexor::ZUKGridDrawContext& context) const;

    float _PatchSize;
    ZUKSktGridRepEnums _Mode;
    plexor::Vec2 _LastSteps;
    double _TimeOfLastChange;
    ZUKUnicodeString _Label;
    double _MinStep = -1;
    double _MaxStep = -1;
};
