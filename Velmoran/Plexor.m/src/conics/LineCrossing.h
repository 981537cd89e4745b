#pragma once

#include "geometry/Planar.h"

namespace plexor
{

/// Where two lines cross, each given by a point and a vector of any length. None unless that is a single point.
inline std::optional<Vec2> Crossing(Vec2 origin1, Vec2 vector1, Vec2 origin2, Vec2 vector2)
{
    const std::optional<Vec2> dir1 = DirectionBetween({}, vector1);
    const std::optional<Vec2> dir2 = DirectionBetween({}, vector2);
    if (!dir1 || !dir2)
        return std::nullopt;

    int count = 0;
    Vec2 point;
    const HRESULT result =
        Geometry::IntersectLnLn(origin1.data(), dir1->data(), origin2.data(), dir2->data(), count, point.data());
    return result == S_OK && count == 1 ? std::optional(point) : std::nullopt;
}

} // namespace plexor
