#pragma once

#include <ZUKMathPlane.h>
#include <ZUKTolerance.h>

#include <optional>

namespace plexor
{

/// Where the line through two points meets a plane, in the plane's coordinates; none when the plane is seen edge-on.
inline std::optional<Vec2> CutPickRay(const ZUKMathPlane& plane, const Vec3& from, const Vec3& through)
{
    ZUKMathLine ray;
    Vec2 cut;
    double along = 0;
    if (FAILED(ray.Set(from, through)) ||
        Intersect(plane, ray, cut.x(), cut.y(), along, ZUKGetDefaultTolerance().Epsg) != 1 || !IsFinite(cut))
        return std::nullopt;
    return cut;
}

} // namespace plexor
