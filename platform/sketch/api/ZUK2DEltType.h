#pragma once

/// What a sketch element is for.
enum class ZUK2DEltType
{
    Geometry = 0,
    Construction = 2,
    Axis = 4
};

/// The same as flags, with one more for an element that may not be modified.
inline constexpr unsigned char EltType_GEOM = 0x1;
inline constexpr unsigned char EltType_CONSTRUCTION = 0x2;
inline constexpr unsigned char EltType_AXIS = 0x4;
inline constexpr unsigned char EltType_NOMODIFY = 0x8;
