#pragma once

/// How the size of a circle is shown and typed.
enum class ZUKSktRadialType
{
    Radius = 0,
    Diameter = 1
};
