/*
 * Finds the part of a grid's plane that a view shows and fits the line steps to it.
 * PrepareGridClipping makes a private viewpoint with its clipping planes; ComputeGridPatch
 * intersects the grid's plane with them and, through PlaceLines, sets the first corner and the
 * line counts. AdaptGridPatch may then change the steps, and calls PlaceLines again on the same
 * visible range. A plane seen edge-on yields only the two ends of its trace.
 */
#include "display/grid/ZUK3DGridGeometryServices.h"

#include "Assertions.h"

#include <ZUK3DGrid.h>
#include <ZUKString.h>

#include <algorithm>
#include <limits>

namespace plexor
{
namespace
{

/// Below this a sine, or the determinant of three unit normals, is zero.
constexpr double Flat = 1e-5;
constexpr int Axes[] = {0, 1};

bool IsUsableStep(double step)
{
    // A NaN fails the first comparison and is refused too.
    return step > 0 && std::isfinite(step);
}

bool IsSeenEdgeOn(const ZUK3DViewpoint& viewpoint, const ZUKMathPlane& plane)
{
    if (viewpoint.GetProjectionType() != ZUKProjectionType::Perspective)
        return std::abs(Dot(viewpoint.GetSightDirection(), plane.GetNormal())) < Flat;

    // The eye lies in the plane. An origin far outside the view is no measure of that: seen from a close-up it always
    // lies near the horizon.
    const Vec3 toOrigin = plane.GetOrigin() - viewpoint.GetOrigin();
    // The eye's distance from the plane is measured against the nearer of origin and focus: with
    // the origin 2000 away and a focus of 500, up to 0.005 counts as edge-on. An eye exactly at
    // the origin gives 0 on both sides, which the <= accepts.
    return std::abs(Dot(toOrigin, plane.GetNormal())) <= Flat * std::min(Norm(toOrigin), viewpoint.GetCamera().focus);
}

/// The plane coordinates of the first lines: never after the visible minimum.
Vec2 FirstLines(const ZUKGridPatch& patch)
{
    Vec2 start;
    for (const int axis : Axes)
    {
        const double step = patch.steps[axis];
        // With a step of 10, a minimum of 25 starts at 20 and one of -25 at -30. Truncation goes
        // towards zero, hence the extra 1 for minima that are not positive; a minimum of -20
        // therefore also starts at -30, one line early.
        start[axis] = std::trunc(patch.min[axis] / step - (patch.min[axis] > 0 ? 0 : 1)) * step;
    }
    return start;
}

/// How many line positions there are from the first lines: the last is less than a step before the visible maximum.
Vec2 PositionsFrom(Vec2 start, const ZUKGridPatch& patch)
{
    // From -30 to a maximum of 25 by steps of 10, trunc(5.5 + 1) gives 6 positions, -30 to 20.
    Vec2 positions;
    for (const int axis : Axes)
        positions[axis] = std::trunc((patch.max[axis] - start[axis]) / patch.steps[axis] + 1);
    return positions;
}

// Needs the visible range and the steps in the patch, and derives all the rest from them, so it
// can be called again after each change of step.
void PlaceLines(ZUKGridPatch& patch, const ZUKMathPlane& plane)
{
    const Vec2 start = FirstLines(patch);
    const Vec2 positions = PositionsFrom(start, patch);
    for (const int axis : Axes)
        patch.counts[axis] = ClampLineCount(positions[axis]);
    patch.corner = plane.EvalPoint(start);
    // A corner that is not finite leaves nothing to draw.
    patch.kind = IsFinite(patch.corner) ? ZUKGridPatch::Kind::Patch : ZUKGridPatch::Kind::Nothing;
}

void ComputeGridPatchFromPoints(std::span<const Vec3> points, const ZUKMathPlane& plane, ZUKGridPatch& patch)
{
    // Starts from a real point, as a start at zero would stretch the range to the plane's origin.
    patch.min = patch.max = plane.Project(points.front());
    for (const Vec3& point : points)
    {
        const Vec2 uv = plane.Project(point);
        // Leaves the kind at Nothing, so a half-gathered range is not used.
        if (!IsFinite(uv))
            return;
        patch.min = {std::min(patch.min.x(), uv.x()), std::min(patch.min.y(), uv.y())};
        patch.max = {std::max(patch.max.x(), uv.x()), std::max(patch.max.y(), uv.y())};
    }
    PlaceLines(patch, plane);
}

/// The plane's trace on the front of the view.
void ComputeEdgeOnLine(const ZUK3DViewport& clipViewport, const ZUKMathPlane& plane, ZUKGridPatch& patch)
{
    std::vector<Vec3> points;
    for (const ZUK3DViewport::Side side : ViewSides)
    {
        if (const auto point = IntersectGridPlaneWithClipPlanes(clipViewport, plane, ZUK3DViewport::Front, side))
            points.push_back(*point);
    }
    // The trace misses the window, and the kind stays Nothing.
    if (points.size() < 2)
        return;

    // With three points the trace runs through a corner of the window, and two of them are the same.
    const bool third = points.size() == 3 && Distance2(points[0], points[2]) > Distance2(points[0], points[1]);
    patch.kind = ZUKGridPatch::Kind::EdgeOn;
    patch.ends = {points[0], points[third ? 2 : 1]};
}

bool CanRefine(const ZUKGridPatch& patch, double minStep)
{
    return std::all_of(std::begin(Axes), std::end(Axes),
                       [&](int axis)
                       {
                           const double finer = patch.steps[axis] / patch.graduations[axis];
                           // Looks one level further than the new step: its graduations must not
                           // fall below minStep. With 10 graduations and a minStep of 1, a step of
                           // 100 may become 10, whose graduations are 1, but 10 may not become 1.
                           // Both directions must allow it, because both steps change together.
                           return finer >= MinGridStep && !(minStep > finer / patch.graduations[axis]);
                       });
}

bool CanCoarsen(const ZUKGridPatch& patch, double maxStep)
{
    return std::all_of(std::begin(Axes), std::end(Axes),
                       [&](int axis)
                       {
                           const double coarser = patch.steps[axis] * patch.graduations[axis];
                           // The finiteness test ends the coarsening before a step overflows. The
                           // limit applies to the new step itself, not to its graduations.
                           return std::isfinite(coarser) && !(maxStep > 0 && coarser > maxStep);
                       });
}

} // namespace

Vec2 GetGridLineSpan(const ZUKGridPatch& patch)
{
    // Computed anew from the visible range, since the patch's own counts are clamped.
    const Vec2 positions = PositionsFrom(FirstLines(patch), patch);
    return {positions.x() * patch.steps.x(), positions.y() * patch.steps.y()};
}

int ClampLineCount(double count)
{
    constexpr int Largest = std::numeric_limits<int>::max();
    // Limited before the cast, because converting a double beyond the int range is undefined. A
    // NaN fails the comparison and gives 1.
    return count >= 1 ? static_cast<int>(std::min<double>(count, Largest)) : 1;
}

GridSpacing::GridSpacing(double uUnit, double vUnit, int uGraduations, int vGraduations)
    : units(uUnit, vUnit), graduations{std::max(uGraduations, 1), std::max(vGraduations, 1)}
{
}

GridSpacing::GridSpacing(const ZUK3DGrid& grid)
    : GridSpacing(grid.GetUUnit(), grid.GetVStep() == 0 ? grid.GetUUnit() : grid.GetVUnit(), grid.GetUStep(),
                  grid.GetVStep() == 0 ? grid.GetUStep() : grid.GetVStep())
{
}

std::optional<ZUKMathPlane> GetPlacedPlane(ZUK3DGrid& grid)
{
    ZUKMathDirection u;
    ZUKMathDirection v;
    grid.GetDirections(u, v);
    ZUKMathPlane plane;
    if (FAILED(plane.Set(grid.GetOrigin(), u, v)))
        return std::nullopt;
    return grid.GetMSiteTransfo().ApplyToPlane(plane);
}

std::optional<GridView> PrepareGridClipping(const ZUKSupport* support, const ZUKViewpoint* viewpoint,
                                            const ZUKViewport* viewport)
{
    // Works on a clone, as the steps below may replace the viewport and compute clipping planes,
    // which must not touch the caller's viewpoint.
    const ZUKHandle<ZUK3DViewpoint> copy =
        viewpoint ? ZUKSysDynamicCast<ZUK3DViewpoint>(viewpoint->Clone().Get()) : nullptr;
    if (!support || !copy)
    {
        AssertOnPointer();
        return std::nullopt;
    }

    if (!ZUKSysDynamicCast<ZUK3DViewport>(copy->GetViewport()))
        copy->SetViewport(ZUKNew<ZUK3DViewport>(viewport));
    copy->ComputeClippingPlanes(*support);

    const auto* clipViewport = ZUKSysDynamicCast<ZUK3DViewport>(copy->GetViewport());
    // IntersectGridPlaneWithClipPlanes indexes the planes by side without a check, so a full set
    // is required here.
    if (const auto count = static_cast<int>(clipViewport->GetClippingPlanes().size()); count < ZUK3DViewport::SideCount)
    {
        AssertFailed(ZUKFormat("ONLY %.2d CLIPPING PLANES ARE AVAILABLE", count).c_str());
        return std::nullopt;
    }
    // The viewport is a plain pointer that belongs to the copy; the handle beside it keeps both
    // alive.
    return GridView{copy, clipViewport};
}

ZUKGridPatch ComputeGridPatch(const GridView& view, const ZUKMathPlane& plane, const GridSpacing& spacing)
{
    ZUKGridPatch patch;
    patch.steps = spacing.units;
    patch.graduations = spacing.graduations;
    // The patch returned here has the kind Nothing but already holds steps and graduations.
    if (!IsUsableStep(patch.steps.x()) || !IsUsableStep(patch.steps.y()))
        return patch;

    if (IsSeenEdgeOn(*view.viewpoint, plane))
    {
        ComputeEdgeOnLine(*view.clipViewport, plane, patch);
        return patch;
    }

    std::vector<Vec3> corners;
    for (const auto& [first, second] : ViewEdges)
    {
        if (const auto corner = IntersectGridPlaneWithClipPlanes(*view.clipViewport, plane, first, second))
            corners.push_back(*corner);
    }
    // An edge parallel to the plane gives no corner. Three corners still enclose an area; fewer
    // leave the kind at Nothing.
    if (corners.size() >= 3)
        ComputeGridPatchFromPoints(corners, plane, patch);
    return patch;
}

std::optional<Vec3> IntersectGridPlaneWithClipPlanes(const ZUK3DViewport& clipViewport, const ZUKMathPlane& plane,
                                                     ZUK3DViewport::Side first, ZUK3DViewport::Side second)
{
    const std::vector<ZUKClippingPlane>& bounds = clipViewport.GetClippingPlanes();
    // Sorted by side, so that the order of the two arguments does not affect the result.
    const ZUKClippingPlane& a = bounds[std::min(first, second)];
    const ZUKClippingPlane& b = bounds[std::max(first, second)];
    const Vec3 normal = plane.GetNormal();
    const double determinant = Dot(normal, Cross(a.normal, b.normal));
    // Two of the planes are nearly parallel, or all three share a direction, so there is no single
    // crossing point. The negated test also catches a NaN.
    if (!(std::abs(determinant) >= Flat))
        return std::nullopt;

    const Vec3& origin = plane.GetOrigin();
    // The common point of three planes. For a grid plane z = 0 through the origin and bounds x = 3
    // and y = 2, the bounds evaluate to -3 and -2, the determinant is 1 and the point is (3, 2,
    // 0).
    const Vec3 point =
        origin -
        (a.Evaluate(origin) * Cross(b.normal, normal) + b.Evaluate(origin) * Cross(normal, a.normal)) / determinant;
    // Relies on the numbering of the sides: front and back come before the other four, and left
    // and right before bottom and top.
    if (std::min(first, second) > ZUK3DViewport::Back)
        return point;

    // On the front or the back, the point must lie between the other two sides.
    const bool onUpright = std::max(first, second) <= ZUK3DViewport::Right;
    // A point on the left or right is checked against bottom and top, and the other way round. A
    // value of 0 or less is inside.
    const bool inside = bounds[onUpright ? ZUK3DViewport::Bottom : ZUK3DViewport::Left].Evaluate(point) <= 0 &&
                        bounds[onUpright ? ZUK3DViewport::Top : ZUK3DViewport::Right].Evaluate(point) <= 0;
    return inside ? std::optional(point) : std::nullopt;
}

void AdaptGridPatch(ZUKGridPatch& patch, const ZUKMathPlane& plane, double minStep, double maxStep)
{
    constexpr int FewestLines = 5;
    constexpr double MostLines = 15; // on average over the two directions, weighted by their graduations

    const Vec2 factors(patch.graduations[0], patch.graduations[1]);
    // A factor of 1 would leave a step unchanged, and the loops below might never end.
    if (patch.kind != ZUKGridPatch::Kind::Patch || factors.x() < 2 || factors.y() < 2)
        return;

    // Only the U count decides, but both steps are divided, which keeps their proportion when the
    // graduations are equal.
    while (patch.counts[0] < FewestLines && CanRefine(patch, minStep))
    {
        patch.steps = {patch.steps.x() / factors.x(), patch.steps.y() / factors.y()};
        PlaceLines(patch, plane);
    }
    // With 10 graduations both ways, this runs while the two counts add up to more than 30. It can
    // undo a refinement: a range of 5 to 255 in both directions has 3 positions at a step of 100
    // and 26 at 10, and 52 in all sends it back to 100. The loops do not alternate, so this cannot
    // go on for ever.
    while (Dot(factors, Vec2(patch.counts[0], patch.counts[1])) > MostLines * (factors.x() + factors.y()) &&
           CanCoarsen(patch, maxStep))
    {
        patch.steps = {patch.steps.x() * factors.x(), patch.steps.y() * factors.y()};
        PlaceLines(patch, plane);
    }
}

bool IsGridStepChangeSignificant(Vec2 steps, Vec2 lastSteps, const std::array<int, 2>& graduations)
{
    bool significant = false;
    for (const int axis : Axes)
    {
        const double factor = graduations[axis];
        if (factor < 1 || !(steps[axis] > 0) || !(lastSteps[axis] > 0))
        {
            AssertOnBool();
            return false;
        }
        // With 4 graduations and a last step of 10, the next levels are 40 and 2.5, and the
        // half-way marks 25 and 6.25. A step of 20 is therefore no significant change, while 30 or
        // 5 is. One direction is enough.
        const double halfWayUp = (factor + 1) * lastSteps[axis] / 2;
        significant = significant || steps[axis] > halfWayUp || steps[axis] < halfWayUp / factor;
    }
    return significant;
}

} // namespace plexor
