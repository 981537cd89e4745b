/*
 * Turns the visible patch of a grid into sets of lines and leaves the drawing of them to a
 * subclass. An adaptive grid first has its steps adjusted to the view, and the colours may then be
 * taken from the background. The primary lines are computed from the patch, the graduations are
 * derived from them, and each set is drawn only if its cells are large enough on screen and its
 * lines few enough. The last significant steps and the time they changed are kept between draws
 * for the label.
 */
#include "display/grid/ZUK3DLightDynGridGP.h"

#include "Assertions.h"
#include "display/ZUKSkt2DPositionGP.h"
#include "display/grid/GridColors.h"

#include <ZUKCharacterFont.h>
#include <ZUKEnvironment.h>
#include <ZUKMsgCatalog.h>
#include <ZUKRender.h>
#include <ZUKViewer.h>

#include <algorithm>

using namespace plexor;

namespace
{

constexpr int MaxLinePositions = 1500;
constexpr double LabelSeconds = 3;

/// In screen millimetres.
struct CellSize
{
    Vec2 sides;
    double area;
};

// Projects both sides of the cell onto the screen axes and converts them to millimetres with the
// ratio at that point. The area is the cross product of the projections, so a skewed cell is
// measured correctly and one seen edge-on has an area of zero.
CellSize ComputeCellScreenSize(const ZUKGridDrawContext& context, const Vec3& point, Vec2 steps)
{
    const ZUK3DViewpoint& viewpoint = *context.view.viewpoint;
    const double ratio = context.render.GetMMFromModelRatio(ZUKMathPointf(point));
    const auto onScreen = [&](const Vec3& side)
    { return Vec2(Dot(side, viewpoint.GetRightDirection()), Dot(side, viewpoint.GetUpDirection())) / ratio; };

    const Vec2 u = onScreen(steps.x() * context.plane.GetFirstDirection());
    const Vec2 v = onScreen(steps.y() * context.plane.GetSecondDirection());
    return {{Norm(u), Norm(v)}, std::abs(Cross(u, v))};
}

/// In perspective the largest cell lies where the plane leaves the view.
double LargestCellArea(const ZUKGridDrawContext& context, Vec2 steps)
{
    // Stays zero when the plane meets none of the tested pairs of clip planes.
    double largest = 0;
    const auto measureAt = [&](ZUK3DViewport::Side first, ZUK3DViewport::Side second)
    {
        if (const auto point =
                IntersectGridPlaneWithClipPlanes(*context.view.clipViewport, context.plane, first, second))
            largest = std::max(largest, ComputeCellScreenSize(context, *point, steps).area);
    };
    for (const ZUK3DViewport::Side side : ViewSides)
    {
        measureAt(ZUK3DViewport::Front, side);
        measureAt(ZUK3DViewport::Back, side);
    }
    for (const auto& [first, second] : ViewEdges)
        measureAt(first, second);
    return largest;
}

/// Keeps one line in `factors`, counted from the origin so that the kept lines stay put while the view moves.
void Merge(ZUKGridLineSet& lines, Vec2 factors, const ZUKMathPlane& plane)
{
    Vec2 corner = plane.Project(lines.corner);
    for (const int axis : {0, 1})
    {
        // With a step of 10 and a factor of 4, a corner at 70 has index 7 and moves to 40, while
        // one at -50 has index 5 and moves to -80. Both land on a multiple of the new step at or
        // before the old corner, so no line is lost on the near side.
        const double index = std::trunc(std::abs(corner[axis]) / lines.steps[axis]);
        const double kept =
            corner[axis] > 0 ? std::trunc(index / factors[axis]) : -std::trunc((index + 1) / factors[axis]) - 1;
        lines.steps[axis] *= factors[axis];
        lines.counts[axis] /= static_cast<int>(factors[axis]);
        lines.cellArea *= factors[axis];
        corner[axis] = kept * lines.steps[axis];
    }
    lines.corner = plane.EvalPoint(corner);
}

ZUKGridLineSet Graduate(ZUKGridLineSet lines, const std::array<int, 2>& graduations)
{
    for (const int axis : {0, 1})
    {
        // The product is formed as a double, so it cannot overflow an int before it is clamped.
        // Counts grow as steps shrink, which leaves the extent unchanged.
        lines.counts[axis] = ClampLineCount(static_cast<double>(lines.counts[axis]) * graduations[axis]);
        lines.steps[axis] /= graduations[axis];
        lines.cellArea /= graduations[axis];
    }
    return lines;
}

/// The fewest decimals that show both steps, or -1 for whole numbers. Steps are only as exact as a float.
int CountDecimals(Vec2 steps)
{
    // The tolerance is relative, so it grows with the value as the loop multiplies the steps by
    // ten.
    const auto isWhole = [](double value) { return std::abs(value - std::round(value)) <= 2e-7 * value; };
    int decimals = 0;
    // Steps of 2.5 and 10 need one turn and give 1; steps of 10 and 20 need none and give -1.
    for (; decimals < 9 && !(isWhole(steps.x()) && isWhole(steps.y())); ++decimals)
        steps *= 10;
    return decimals > 0 ? decimals : -1;
}

/// Where the left end of the label goes: centred, one text height inside the window.
Vec3 ComputeLabelPosition(const ZUKGridDrawContext& context, double halfWidth, double height)
{
    const ZUKSupport& support = *context.render.GetSupport();
    const ZUKSightLine line =
        context.view.viewpoint->ComputeModelFromPixel({support.GetWidth() / 2 - halfWidth, height}, support);
    return (line.nearPoint + line.farPoint) / 2;
}

} // namespace

ZUK3DLightDynGridGP::ZUK3DLightDynGridGP(const GridLayout& layout, float patchSize, ZUKSktGridRepEnums mode)
    : ZUK3DDynGridGP(layout),
      _PatchSize(patchSize),
      _Mode(mode),
      _LastSteps(layout.spacing.units),
      _TimeOfLastChange(ZUKGetTime()),
      _Label(ZUKMsgCatalog::BuildMessage("ZUKSktGrid", "Primary_size"))
{
}

void ZUK3DLightDynGridGP::SetGridTolerances(double min, double max)
{
    _MinStep = min;
    _MaxStep = max;
}

void ZUK3DLightDynGridGP::DrawGrid(ZUKGridDrawContext& context, ZUKGridPatch& patch)
{
    // Adapting comes first because the lines and the label both use the adjusted steps; the
    // colours must be set before any attributes are applied.
    const bool adaptive = _Mode == ZUKSktGridRepEnums::Adaptive;
    if (adaptive)
        Adapt(context.plane, patch);
    FollowBackground(context.view.viewpoint->GetViewer());

    switch (patch.kind)
    {
    case ZUKGridPatch::Kind::EdgeOn:
        if (ZUKRender::IsDrawable(_Primary))
            DrawEdgeOnLine(context, patch.ends);
        break;
    case ZUKGridPatch::Kind::Patch:
        DrawLines(context, patch);
        if (adaptive)
            DrawLabel(context);
        break;
    default:
        AssertFailed("Unknown geometrical data type");
    }
}

void ZUK3DLightDynGridGP::Adapt(const ZUKMathPlane& plane, ZUKGridPatch& patch)
{
    AdaptGridPatch(patch, plane, _MinStep, _MaxStep);
    // The comparison is with the last recorded steps, not those of the previous draw. A slight
    // change leaves both the recorded steps and the time alone, so slow drift still adds up until
    // it counts.
    if (IsGridStepChangeSignificant(patch.steps, _LastSteps, patch.graduations))
    {
        _LastSteps = patch.steps;
        _TimeOfLastChange = ZUKGetTime();
    }
}

void ZUK3DLightDynGridGP::FollowBackground(const ZUKViewer* viewer)
{
    if (!DoGridColorsFollowBackground() || !viewer)
        return;
    for (ZUKGraphicAttributeSet* attributes : {&_Primary, &_Secondary})
    {
        // The colour is written into the stored attributes and replaces the one set there; without
        // a computed colour they keep what they have.
        if (const auto color = ComputeGridColorFromBackground(viewer->GetBackgroundColor(), attributes == &_Secondary))
            attributes->SetColorRGBA(*color);
    }
}

void ZUK3DLightDynGridGP::DrawLines(ZUKGridDrawContext& context, const ZUKGridPatch& patch)
{
    const auto primary = ComputeLightGrid(context, patch);
    const auto draw = [&](const std::optional<ZUKGridLineSet>& lines, const ZUKGraphicAttributeSet& attributes)
    {
        if (!ZUKRender::IsDrawable(attributes))
            return;
        context.render.SetCurrentAttributes(attributes);
        if (lines && IsWorthDrawing(*lines))
            DrawLineSet(context, *lines);
    };

    // Graduations are more and smaller, so they never show without the primary lines, which go on top.
    draw(primary ? std::optional(Graduate(*primary, patch.graduations)) : std::nullopt, _Secondary);
    draw(primary, _Primary);
}

bool ZUK3DLightDynGridGP::IsWorthDrawing(const ZUKGridLineSet& lines) const
{
    // Subtracting instead of adding the counts avoids overflow when both are huge. Counts of 700
    // and 800 are refused, since their sum must stay below the limit.
    return lines.counts[0] < MaxLinePositions - lines.counts[1] && lines.cellArea >= Square(_PatchSize);
}

std::optional<ZUKGridLineSet> ZUK3DLightDynGridGP::ComputeLightGrid(ZUKGridDrawContext& context,
                                                                    const ZUKGridPatch& patch) const
{
    // Written as a negation so that NaN steps are refused too.
    if (!(patch.steps.x() >= MinGridStep && patch.steps.y() >= MinGridStep))
    {
        AssertFailed("ComputeLightGrid : Invalid Grid Data.\n");
        return std::nullopt;
    }
    // Perspective returns before any thinning, so hiding and merging apply only to the other
    // projections; here the area of the largest cell alone stands for the cell size.
    if (context.view.viewpoint->GetProjectionType() == ZUKProjectionType::Perspective)
        return ZUKGridLineSet{patch.corner, patch.counts, patch.steps, LargestCellArea(context, patch.steps)};

    const CellSize cell = ComputeCellScreenSize(context, patch.corner, patch.steps);
    // With a patch size of 5 and a side of 2, the clamp receives 3.5. A side of zero makes the
    // quotient infinite, so it has to be clamped before it becomes an int.
    const auto thinning = [this](double side)
    { return _PatchSize <= side ? 1 : ClampLineCount(_PatchSize / side + 1); };
    const Vec2 factors(thinning(cell.sides.x()), thinning(cell.sides.y()));
    ZUKGridLineSet lines{patch.corner, patch.counts, patch.steps, cell.area};
    if (factors != Vec2(1, 1))
    {
        // Returning nothing drops the graduations as well, since they are derived from these
        // lines.
        if (_Mode == ZUKSktGridRepEnums::HideSmallCells)
            return std::nullopt;
        if (_Mode == ZUKSktGridRepEnums::MergeSmallCells)
            Merge(lines, factors, context.plane);
    }
    // Merge moves the corner back and truncates the counts, so the two extra steps keep the far
    // side of the patch covered.
    for (int& count : lines.counts)
        count = ClampLineCount(count + 2.0);
    return lines;
}

void ZUK3DLightDynGridGP::DrawLabel(ZUKGridDrawContext& context) const
{
    static ZUKEnvSwitch transient("SKU_ADAPTATIVE_TRANSIENT_GRID_SIZE");
    // With the switch on, the label is drawn only for a few seconds after the last significant
    // change.
    if (transient && ZUKGetTime() - _TimeOfLastChange >= LabelSeconds)
        return;

    ZUKListValZUKUnicodeString steps;
    if (ZUKSkt2DPositionGP::FormatLengthValues({_LastSteps.x(), _LastSteps.y()}, steps, CountDecimals(_LastSteps), 1) !=
        S_OK)
        return;

    // The two lengths are at 1 and 2, as this list does not count from 0.
    const ZUKUnicodeString text = _Label + steps[1] + " x " + steps[2];
    const ZUKCharacterFont::Size size = ZUKCharacterFont::GetDefault().GetStringSize(text);
    context.render.Draw3DText(ComputeLabelPosition(context, size.width / 2.0, size.height), text,
                              ZUKAnchorPoint::MiddleLeft);
}
