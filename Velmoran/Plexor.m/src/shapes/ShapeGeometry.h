/// The sub-geometries that many shapes have, as answers to the data operations of ZUKISketchingElement. The shape has
/// checked the access; the outputs may be null.
#pragma once

#include "geometry/Planar.h"

namespace plexor
{

/// Whether there is a reference position and `pos` lies on it.
inline bool IsOn(const std::optional<Vec2>& reference, Vec2 pos)
{
    return reference && Coincide(*reference, pos);
}

/// Whether a point that far from the centre meets the circle of a typed radius: within the resolution of it. A point
/// farther off was put there by what overrode the typed value, such as a choice from the menu.
inline bool MeetsRadius(double typed, double reach)
{
    return std::abs(typed - reach) <= Tolerances::GetResolution();
}

/// How far from its centre a shape puts a point. A typed distance holds the point on its circle and is the shape's own
/// where the point meets it.
inline double KeptDistance(const std::optional<double>& typed, double reach)
{
    return typed && MeetsRadius(*typed, reach) ? *typed : reach;
}

/// The pointer itself, when there is one. S_FALSE when it lies on the position to avoid.
inline HRESULT PointAtPointer(const double pos[2], double point[2], const std::optional<Vec2>& avoid = std::nullopt)
{
    if (!pos)
        return S_OK;
    if (IsOn(avoid, Vec2(pos)))
        return S_FALSE;

    Store(point, Vec2(pos));
    return S_OK;
}

/// The line from `root` towards the pointer. S_FALSE without a pointer, or with it on the root.
inline HRESULT LineToPointer(Vec2 root, const double pos[2], double origin[2], double dir[2])
{
    if (!pos || Coincide(root, Vec2(pos)))
        return S_FALSE;

    Store(origin, root);
    if (dir)
        Store(dir, Normalized(Vec2(pos) - root));
    return S_OK;
}

/// The limits of a bounded access.
struct Trim
{
    Vec2 start;
    Vec2 end;
    double from = 0;
    double to = 0;

    HRESULT Give(double startOut[2], double endOut[2], double params[2], unsigned short* flags) const
    {
        Store(startOut, start);
        Store(endOut, end);
        Store(params, Vec2(from, to));
        Store(flags, 0);
        return S_OK;
    }
};

/// The segment from `root` to the pointer. S_FALSE with the pointer on the root; S_OK and nothing written without a
/// pointer.
inline HRESULT SegmentToPointer(Vec2 root, const double pos[2], double start[2], double end[2], double params[2],
                                unsigned short* flags)
{
    if (!pos)
        return S_OK;
    if (Coincide(root, Vec2(pos)))
        return S_FALSE;
    return Trim{root, Vec2(pos), 0, Distance(root, Vec2(pos))}.Give(start, end, params, flags);
}

/// The tangent to a circle that has the direction of `line`, on the side where that passes. It starts at the contact.
inline Line2 TangentParallelTo(const Line2& line, const Circle2& circle)
{
    const double side = line.SignedDistanceTo(circle.centre) > 0 ? -1 : 1;
    return {circle.centre + side * circle.radius * Perpendicular(line.dir), line.dir};
}

} // namespace plexor
