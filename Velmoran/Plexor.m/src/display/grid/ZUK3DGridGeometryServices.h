/// Which part of a grid's plane a view shows, and which line distances suit it. Pairs hold U, then V.
#pragma once

#include <ZUKMathPlane.h>
#include <ZUKViewpoint.h>

#include <array>
#include <optional>
#include <span>

class ZUK3DGrid;

namespace plexor
{

/// No lines are drawn closer together than this.
inline constexpr double MinGridStep = 1e-5;

/// The whole part of a number of lines, kept between 1 and the largest int.
int ClampLineCount(double count);

struct GridSpacing
{
    /// Fewer than one graduation count as one.
    GridSpacing(double uUnit, double vUnit, int uGraduations, int vGraduations);
    /// The values that the grid stands for: with a V step of 0, those of U twice.
    explicit GridSpacing(const ZUK3DGrid& grid);

    Vec2 units;
    std::array<int, 2> graduations;
};

/// The grid's plane in the viewer's space; none when its directions span no plane.
std::optional<ZUKMathPlane> GetPlacedPlane(ZUK3DGrid& grid);

struct ZUKGridPatch
{
    enum class Kind
    {
        Nothing = 0,
        EdgeOn = 1,
        Patch = 2
    };

    Kind kind = Kind::Nothing;
    Vec3 corner;                      ///< where the first lines of the two directions cross
    std::array<int, 2> counts{};      ///< of line positions
    std::array<int, 2> graduations{}; ///< at least 1
    Vec2 steps;                       ///< between line positions; the units unless they were adapted
    Vec2 min;                         ///< of what is visible, in plane coordinates
    Vec2 max;
    std::array<Vec3, 2> ends; ///< of a plane seen edge-on
};

/// How far the line positions of a patch reach from its corner along U and V, as its counts say before they are
/// clamped: a fine grid in a wide view has more positions than an int counts.
Vec2 GetGridLineSpan(const ZUKGridPatch& patch);

/// A private copy of a viewpoint, whose viewport bounds what the whole support shows.
struct GridView
{
    ZUKHandle<ZUK3DViewpoint> viewpoint;
    const ZUK3DViewport* clipViewport;
};

/// None, after an assertion, unless the viewpoint is a 3D one.
std::optional<GridView> PrepareGridClipping(const ZUKSupport* support, const ZUKViewpoint* viewpoint,
                                            const ZUKViewport* viewport);

/// Nothing is visible of a grid whose units are not finite and above 0.
ZUKGridPatch ComputeGridPatch(const GridView& view, const ZUKMathPlane& plane, const GridSpacing& spacing);

/// Where the plane meets two bounds of the view, unless that is no single point or lies outside the view. The lines
/// along which two *sides* meet count at their full length, even behind the eye.
std::optional<Vec3> IntersectGridPlaneWithClipPlanes(const ZUK3DViewport& clipViewport, const ZUKMathPlane& plane,
                                                     ZUK3DViewport::Side first, ZUK3DViewport::Side second);

/// The four sides, and the four edges between them in order around the view.
inline constexpr ZUK3DViewport::Side ViewSides[] = {ZUK3DViewport::Left, ZUK3DViewport::Right, ZUK3DViewport::Bottom,
                                                    ZUK3DViewport::Top};
inline constexpr std::pair<ZUK3DViewport::Side, ZUK3DViewport::Side> ViewEdges[] = {
    {ZUK3DViewport::Left, ZUK3DViewport::Top},
    {ZUK3DViewport::Top, ZUK3DViewport::Right},
    {ZUK3DViewport::Right, ZUK3DViewport::Bottom},
    {ZUK3DViewport::Bottom, ZUK3DViewport::Left}};

/// Divides or multiplies both steps by their graduations until the number of lines suits the view. A limit that is
/// not above 0 is none.
void AdaptGridPatch(ZUKGridPatch& patch, const ZUKMathPlane& plane, double minStep, double maxStep);

/// Whether a step has moved more than half way to its next finer or coarser level.
bool IsGridStepChangeSignificant(Vec2 steps, Vec2 lastSteps, const std::array<int, 2>& graduations);

} // namespace plexor
