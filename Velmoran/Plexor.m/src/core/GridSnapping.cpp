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

void SnapOnNodes(ZUKSktConstraint& candidate, const GridFrame& frame, std::optional<double> hStep,
                 std::optional<double> vStep)
{
    constexpr int NotPolar = 0;
    if (hStep)
        candidate.SnapOnGrid(frame.origin, frame.u, frame.v, *hStep, vStep.value_or(*hStep), NotPolar);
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
    return {plane.Project(origin), plane.Project(plane.GetOrigin() + u), plane.Project(plane.GetOrigin() + v)};
}

void SnapToOwnGrid(ZUKSktConstraint& candidate, ZUKISketchGridSettings& grid, const ZUKMathPlane& plane)
{
    const GridFrame frame = FrameOf(grid, plane);
    auto type = ZUKSketchGridType::Regular;
    grid.GetGridType(&type);
    if (type != ZUKSketchGridType::ListedPoints)
    {
        SnapOnNodes(candidate, frame, GridStep(grid.GetHSpacing(), grid.GetHGraduations()),
                    GridStep(grid.GetVSpacing(), grid.GetVGraduations()));
        return;
    }

    ZUKListValZUKMathPoint points;
    grid.GetGridPoints(points);
    ZUKListValZUKMathPoint2D projected(points.Size());
    for (const Vec3& point : points)
        projected.Append(plane.Project(point));
    candidate.SnapOnPoints(frame.u, frame.v, projected);
}

} // namespace

void SnapToGrid(ZUKSktConstraint& candidate, IUnknown* sketch, const ZUKSketcherSettings& settings)
{
    if (const auto grid = ZUKQuery<ZUKISketchGridSettings>(sketch))
    {
        if (const auto plane = PlaneOf(sketch))
            SnapToOwnGrid(candidate, *grid, *plane);
        return;
    }

    const auto hStep = GridStep(settings.GetGridHSpacing(), settings.GetGridHGraduations());
    const auto vStep = GridStep(settings.GetGridVSpacing(), settings.GetGridVGraduations());
    SnapOnNodes(candidate, GridFrame(), hStep, settings.GetGridVSeparate() ? vStep : hStep);
}

} // namespace plexor
