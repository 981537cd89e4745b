/*
 * Maps each tool name to a factory for its shape, the grip points its clicks fix, and its traits.
 * A caller looks up an entry from GetTools, calls makeShape with the user's options, then fixes
 * the grip points in the order of the clicks. The factories keep no state, so each call gives a
 * new shape.
 */
#include "commands/Tool.h"

#include <ZUKSktAssistant3PtsCircle.h>
#include <ZUKSktAssistantCircle.h>
#include <ZUKSktAssistantConic.h>
#include <ZUKSktAssistantEllipseCtrRds.h>
#include <ZUKSktAssistantHyperbolaFocus.h>
#include <ZUKSktAssistantLine.h>
#include <ZUKSktAssistantParabolaFocus.h>
#include <ZUKSktAssistantPolygon.h>

namespace plexor
{

namespace
{

using LineType = ZUKSktAssistantLine::LineType;
using LimitType = ZUKSktAssistantLine::LimitType;

// The type and limit are template arguments, so that each instantiation is a plain function that
// fits the makeShape pointer.
template <LineType Type, LimitType Limit>
ZUKBaseUnknown_var MakeLine(const ToolOptions&)
{
    const auto line = ZUKNew<ZUKSktAssistantLine>();
    line->SetLineType(Type, Limit);
    return line;
}

template <class Shape>
ZUKBaseUnknown_var MakeShape(const ToolOptions&)
{
    return ZUKNew<Shape>();
}

// The false passed first is all that sets this apart from MakeArc; table entries made here lack
// Bounded.
template <class Shape>
ZUKBaseUnknown_var MakeCircle(const ToolOptions& options)
{
    return ZUKNew<Shape>(false, options.radialType);
}

template <class Shape>
ZUKBaseUnknown_var MakeArc(const ToolOptions& options)
{
    return ZUKNew<Shape>(true, options.radialType);
}

template <ZUKSktAssistantPolygon::Method Method>
ZUKBaseUnknown_var MakePolygon(const ToolOptions&)
{
    const auto polygon = ZUKNew<ZUKSktAssistantPolygon>();
    polygon->SetMethodOfPolygonCreation(Method);
    return polygon;
}

// Requires options.previous, which is dereferenced unchecked. The start and tangent come from that
// curve, so the table leaves only grip point 3 to click.
ZUKBaseUnknown_var MakeTangentArc(const ToolOptions& options)
{
    ZUKI2DCurve& previous = *options.previous;
    double first = 0;
    double last = 0;
    Vec2 start;
    Vec2 tangent;
    // Both calls below evaluate at the upper end of the range: a line drawn from (0,0) to (4,0)
    // gives start (4,0) and, once normalized, tangent (1,0).
    previous.GetParamRange(&first, &last);
    previous.GetPointsFromParams(1, &last, start.data());
    previous.GetFirstDerivatives(1, &last, tangent.data());

    const auto arc = ZUKNew<ZUKSktAssistant3PtsCircle>(start.data(), Normalized(tangent).data(), options.radialType);
    // Passes on the curve's own end point object, if it has one; otherwise the arc has just the
    // start coordinates.
    if (const ZUKI2DPoint_var shared = previous.GetEndPoint())
        arc->SetStartPoint(shared);
    return arc;
}

} // namespace

// The table is built on the first call and lives until the program ends, so the span stays valid.
// Click order matters: arc-3 and arc-limits share a factory, but the latter fixes grip point 3
// before 2. Likewise, the conic tools differ only in their clicks.
std::span<const Tool> GetTools()
{
    using enum Shortcut;
    using enum Tool::Trait;
    using CentredCircle = ZUKSktAssistantCircle;
    using ThreePointCircle = ZUKSktAssistant3PtsCircle;
    // Names the third Click field in the table; the fields are positional, so None must be written
    // before it.
    constexpr bool NewPoint = true;

    // clang-format off
    static const Tool tools[] = {
        {"line",            MakeLine<LineType::Standard, LimitType::Bounded>,    {{1, AllTyped}, {2}}, Bounded},
        {"symmetric-line",  MakeLine<LineType::Symmetric, LimitType::Bounded>,   {{1, AllTyped}, {2}}, Bounded},
        {"infinite-line",   MakeLine<LineType::Standard, LimitType::Infinite>,   {{1, AllTyped}, {2}}},
        {"horizontal-line", MakeLine<LineType::Horizontal, LimitType::Infinite>, {{1}}},
        {"vertical-line",   MakeLine<LineType::Vertical, LimitType::Infinite>,   {{1}}},

        {"circle",      MakeCircle<CentredCircle>,    {{1, AllTyped}, {2}},                   Round},
        {"arc",         MakeArc<CentredCircle>,       {{1, AllTyped}, {2, SectorTyped}, {3}}, Round | Bounded},
        {"circle-3",    MakeCircle<ThreePointCircle>, {{1}, {2}, {3}},                        Round},
        {"arc-3",       MakeArc<ThreePointCircle>,    {{1}, {2}, {3}},                        Round | Bounded},
        {"arc-limits",  MakeArc<ThreePointCircle>,    {{1}, {3}, {2}},                        Round | Bounded},
        {"tangent-arc", MakeTangentArc,               {{3}},                     Continuing | Round | Bounded},

        {"ellipse",   MakeShape<ZUKSktAssistantEllipseCtrRds>,  {{1, None, NewPoint}, {2}, {3}}},
        {"hyperbola", MakeShape<ZUKSktAssistantHyperbolaFocus>,
                      {{1, None, NewPoint}, {2, None, NewPoint}, {3}, {4}, {5}}, Bounded},
        {"parabola",  MakeShape<ZUKSktAssistantParabolaFocus>,  {{1, None, NewPoint}, {2}, {3}, {4}}, Bounded},

        {"polygon",      MakePolygon<ZUKSktAssistantPolygon::ByVertex>,     {{1}, {2}, {3}}},
        {"polygon-side", MakePolygon<ZUKSktAssistantPolygon::BySideMiddle>, {{1}, {2}, {3}}},

        {"conic-tangents",      MakeShape<ZUKSktAssistantConic>, {{1}, {6}, {2}, {7}, {9}}, Bounded},
        {"conic-corner",        MakeShape<ZUKSktAssistantConic>, {{1}, {2}, {8}, {9}}, Bounded},
        {"conic-start-tangent", MakeShape<ZUKSktAssistantConic>, {{1}, {6}, {2}, {3}, {4}}, Bounded},
        {"conic-end-tangent",   MakeShape<ZUKSktAssistantConic>, {{1}, {2}, {7}, {3}, {4}}, Bounded},
        {"conic-5",             MakeShape<ZUKSktAssistantConic>, {{1}, {2}, {3}, {4}, {5}}, Bounded},
    };
    // clang-format on
    return tools;
}

} // namespace plexor
