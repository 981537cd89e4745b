#pragma once

/// The constraints of a sketch.
enum class ZUK2DCstType
{
    Distance = 1,
    Angle = 2,
    Concentric = 3,
    Radius = 4,
    Parallel = 5,
    Perpendicular = 6,
    On = 7,
    Tangent = 8,
    Length = 10,
    Horizontal = 12,
    Vertical = 100,
    MajorRadius = 101,
    MinorRadius = 102,
    Limits = 104,
    Middle = 106,
    None = 255
};

namespace plexor
{

/// Whether the constraint carries a value. All the others are geometric.
constexpr bool IsDimensional(ZUK2DCstType type)
{
    using enum ZUK2DCstType;
    return type == Distance || type == Angle || type == Radius || type == Length || type == MajorRadius ||
           type == MinorRadius;
}

} // namespace plexor
