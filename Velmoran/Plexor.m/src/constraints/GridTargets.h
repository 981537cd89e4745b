/// Where a grid draws a position to.
#pragma once

#include "geometry/Planar.h"

#include <algorithm>

namespace plexor
{

/// The nearest node of the grid along u and v; halves go away from its origin. None when a step is too small.
/// Zero graduations give a step that is not finite: along u there is then no node, along v the step along u serves.
inline std::optional<Vec2> NearestNode(Vec2 position, Vec2 origin, Vec2 u, Vec2 v, double stepU, double stepV)
{
    if (!std::isfinite(stepV))
        stepV = stepU;
    if (!(stepU > Tolerances::GetEpsg() && stepV > Tolerances::GetEpsg()))
        return std::nullopt;

    const auto snap = [](double coordinate, double step) { return std::round(coordinate / step) * step; };
    const Vec2 offset = position - origin;
    const double area = Cross(u, v);
    const Vec2 node = origin + snap(Cross(offset, v) / area, stepU) * u + snap(Cross(u, offset) / area, stepV) * v;
    return IsFinite(node) ? std::optional(node) : std::nullopt;
}

/// The first wins a tie. None for an empty list.
inline std::optional<Vec2> NearestListed(Vec2 position, const ZUKListValZUKMathPoint2D& points)
{
    const auto nearest =
        std::min_element(points.begin(), points.end(),
                         [position](Vec2 a, Vec2 b) { return Distance2(a, position) < Distance2(b, position); });
    return nearest != points.end() ? std::optional(*nearest) : std::nullopt;
}

} // namespace plexor
