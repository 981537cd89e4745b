#pragma once

#include <ZUKI2DCurve.h>
#include <ZUKSktRadialType.h>

#include <span>
#include <string_view>
#include <vector>

namespace plexor
{

/// What the user chose along with a tool.
struct ToolOptions
{
    ZUKSktRadialType radialType = ZUKSktRadialType::Radius;
    ZUKI2DCurve_var previous; ///< the line or arc from whose end the new curve goes on
};

/// Typed values that make the later clicks needless.
enum class Shortcut
{
    None,
    AllTyped,
    SectorTyped
};

/// One click of a tool.
struct Click
{
    int gripPoint;
    Shortcut shortcut = Shortcut::None; ///< when it holds, this click is the last
    bool newPoint = false;              ///< where the click meets no point of the sketch, it makes one
};

/// All that tells one creation command from another.
struct Tool
{
    enum Trait : unsigned
    {
        Bounded = 1,   ///< the curve has two ends, which get points
        Round = 2,     ///< it may be given by its diameter
        Continuing = 4 ///< it leaves the end of another curve, tangent to it
    };

    std::string_view name;
    ZUKBaseUnknown_var (*makeShape)(const ToolOptions&);
    std::vector<Click> clicks;
    unsigned traits = 0;

    bool Is(Trait trait) const { return (traits & trait) != 0; }
};

std::span<const Tool> GetTools();

} // namespace plexor
