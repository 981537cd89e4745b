/*
 * Moves a candidate constraint onto a grid. SnapCandidateToGrid reads the steps, then uses the
 * sketch's own grid if there is one, converted from space into sketch coordinates, or else a plain
 * grid along the sketch axes. Regular grids snap by origin, directions and steps, and listed grids
 * by their projected points.
 */
#include "core/GridSnapping.h"

#include "geometry/GridStep.h"

#include <ZUKISketch.h>
#include <ZUKISketchGridSettings.h>
#include <ZUKMathPlane.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSktConstraint.h>

namespace plexor
{
namespace
{

/// Where a grid lies, in sketch coordinates.
struct GridFrame
{
    Vec2 origin;
    ZUKMathDirection2D u{1, 0};
    ZUKMathDirection2D v{0, 1};
};

void SnapOnNodes(ZUKSktConstraint& candidate, const GridFrame& frame, const GridSteps& steps)
{
    constexpr int NotPolar = 0;
    // Tested before either step is dereferenced; without a horizontal step the candidate stays
    // put.
    if (steps.horizontal)
        candidate.SnapOnGrid(frame.origin, frame.u, frame.v, *steps.horizontal, *steps.Vertical(), NotPolar);
}

std::optional<ZUKMathPlane> PlaneOf(IUnknown* object)
{
    const auto sketch = ZUKQuery<ZUKISketch>(object);
    Vec3 origin;
    Vec3 u;
    Vec3 v;
    ZUKMathPlane plane;
    if (!sketch || FAILED(sketch->GetPlaneAxes(origin.data(), u.data(), v.data())) ||
        FAILED(plane.Set(origin, ZUKMathDirection(u), ZUKMathDirection(v))))
        return std::nullopt;
    return plane;
}

GridFrame FrameOf(ZUKISketchGridSettings& grid, const ZUKMathPlane& plane)
{
    Vec3 origin;
    Vec3 u;
    Vec3 v;
    if (FAILED(grid.GetOrigin(origin)) || FAILED(grid.GetHDirection(u)) || FAILED(grid.GetVDirection(v)))
        return {};
    // Directions are projected as points one vector away from the plane's origin. For a plane
    // along x and y with origin (0, 0, 5), the direction (1, 0, 0) becomes the point (1, 0, 5) and
    // projects to (1, 0).
    return {plane.Project(origin), plane.Project(plane.GetOrigin() + u), plane.Project(plane.GetOrigin() + v)};
}

void SnapToOwnGrid(ZUKSktConstraint& candidate, ZUKISketchGridSettings& grid, const ZUKMathPlane& plane,
                   const GridSteps& steps)
{
    const GridFrame frame = FrameOf(grid, plane);
    // Preset because the result of GetGridType is not checked: if it writes nothing, the grid
    // counts as regular.
    auto type = ZUKSketchGridType::Regular;
    grid.GetGridType(&type);
    if (type != ZUKSketchGridType::ListedPoints)
    {
        SnapOnNodes(candidate, frame, steps);
        return;
    }

    ZUKListValZUKMathPoint points;
    grid.GetGridPoints(points);
    ZUKListValZUKMathPoint2D projected(points.Size());
    for (const Vec3& point : points)
        projected.Append(plane.Project(point));
    // Listed points carry their own positions, so neither the frame's origin nor the steps are
    // used.
    candidate.SnapOnPoints(frame.u, frame.v, projected);
}

} // namespace

void SnapCandidateToGrid(ZUKSktConstraint& candidate, IUnknown* sketch, const ZUKSketcherSettings& settings)
{
    const GridSteps steps = ReadGridSteps(sketch, &settings);
    if (const auto grid = ZUKQuery<ZUKISketchGridSettings>(sketch))
    {
        // If the plane cannot be read the candidate is left alone; the grid of the settings does
        // not step in.
        if (const auto plane = PlaneOf(sketch))
            SnapToOwnGrid(candidate, *grid, *plane, steps);
        return;
    }
    SnapOnNodes(candidate, GridFrame(), steps);
}

} // namespace plexor
