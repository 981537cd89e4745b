/*
 * Draws the cursors and the constraint symbols directly into the renderer. Constructors keep a
 * position and sizes or directions, and each draw works out the figure anew for the current view.
 * All but the coincidence symbol multiply their size by the ratio from GetRatio, so they follow
 * the zoom; that one converts its points one by one. Several of them draw nothing when HasViewport
 * refuses the viewport.
 */
#include "display/SymbolPrimitives.h"

#include "display/ZUKSkt2DPositionGP.h"
#include "geometry/Planar.h"

#include <ZUKLog.h>
#include <ZUKRender.h>

#include <algorithm>
#include <array>

using namespace plexor;

namespace
{

constexpr ZUKGraphicAttributeSet ErrorBarAttributes(0xFF043400, 0xFFFFFFFF);
constexpr float UnauthorizedMarkSize = 1.5F;

constexpr std::size_t RingSides = 12;
using Ring = std::array<Vec2f, RingSides + 1>;

/// The last point repeats the first.
Ring MakeRing(Vec2f centre, float radius)
{
    Ring ring;
    // Twelve sides put the points 30 degrees apart, starting at angle zero. The copy of the first
    // point closes the ring when it is drawn as a polyline.
    for (std::size_t i = 0; i < RingSides; ++i)
        ring[i] = centre + Vec2f(radius * UnitVector(static_cast<double>(i) * ZUK2PI / RingSides));
    ring.back() = ring.front();
    return ring;
}

// The second vector reaches from the middle to one end, so the stroke is twice as long.
void DrawStroke(ZUKRender& render, Vec2f middle, Vec2f half)
{
    render.Draw2DPolyline(std::array{middle - half, middle + half});
}

} // namespace

void ZUKSktCursorGP::ImmediateDraw(ZUKRender& render, const ZUKViewpoint*, const ZUKViewport* viewport)
{
    if (!HasViewport(viewport))
        return;

    const float ratio = GetRatio(render, viewport);
    // The corners do not depend on the size, so the square stays 2 mm wide while the cross grows
    // with it.
    const auto corner = [&](float x, float y) { return _Position + ratio * Vec2f(x, y); };
    render.Draw2DPolyline(std::array{corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1), corner(-1, 1)});
    DrawStroke(render, _Position, {ratio * _Size, 0});
    DrawStroke(render, _Position, {0, ratio * _Size});
}

void ZUKSktErrorCursorGP::ImmediateDraw(ZUKRender& render, const ZUKViewpoint*, const ZUKViewport* viewport)
{
    const float radius = GetRatio(render, viewport) * _Size;
    // With a radius of 2 and the position at (0, 0), the centre is (-2, 2): the disc stays clear
    // of the point itself.
    const Vec2f centre = _Position + Vec2f(-radius, radius);
    render.Draw2DPolygon(MakeRing(centre, radius), ZUKRender::Fill::Filled);

    // The renderer's attributes outlive this call, so the bar's own are put back afterwards for
    // whatever is drawn next.
    const ZUKGraphicAttributeSet kept = render.GetCurrentAttributes();
    const Vec2f halfBar(0.8F * radius, 0);
    render.SetCurrentAttributes(ErrorBarAttributes);
    render.Draw2DSegments(std::array{centre + halfBar, centre - halfBar});
    render.SetCurrentAttributes(kept);
}

ZUKSktCoincidentGP::ZUKSktCoincidentGP(const float* position, Kind kind, const float* offset, float size)
    : ZUKSktStandardCstGP(Required(position), size), _Offset(OrZero(offset)), _Kind(kind)
{
}

void ZUKSktCoincidentGP::ImmediateDraw(ZUKRender& render, const ZUKViewpoint* viewpoint, const ZUKViewport* viewport)
{
    if (!HasViewport(viewport))
        return;

    // Converted point by point, the circles stay round on screen however the plane is tilted.
    const auto toModel = [&](Vec2f& offset)
    { return ZUKSkt2DPositionGP::ScreenOffsetToModel(viewpoint, render, _Position.data(), offset.data()); };
    // Starts as a screen offset and is converted in place by the first test below. Since place
    // adds it to each point, it has to be converted before any of them.
    Vec2f shift = _Offset;
    const auto place = [&](Vec2f& point)
    {
        const bool converted = toModel(point);
        // By now the point holds a model offset. With the position at (10, 10) and a shift of (-3,
        // 3), an offset of (2, 0) ends at (9, 13).
        point += _Position + shift;
        return converted;
    };
    const auto placeAll = [&](std::span<Vec2f> points) { return std::all_of(points.begin(), points.end(), place); };

    Ring outer = MakeRing({}, _Size);
    Ring inner = MakeRing({}, 2 * _Size / 3);
    std::array stroke{Vec2f(-1.7F * _Size, 0), Vec2f(1.7F * _Size, 0)};
    const bool hasStroke = _Kind == Kind::CurveCoincidence;
    // The order of these tests matters because they also do the conversions, the shift first. A
    // single failure leaves the whole symbol undrawn, so it never appears in part.
    if (!toModel(shift) || !placeAll(outer) || !placeAll(inner) || (hasStroke && !placeAll(stroke)))
        return;

    if (hasStroke)
        render.Draw2DSegments(stroke);
    render.Draw2DPolyline(outer);
    render.Draw2DPolygon(inner, _Kind == Kind::Coincidence ? ZUKRender::Fill::Filled : ZUKRender::Fill::Outline);
}

ZUKSktTangentGP::ZUKSktTangentGP(const float* position, const float* direction, float size)
    : ZUKSktStandardCstGP({}, size)
{
    // After a null argument the object still exists, with the base's default position and the
    // direction (1, 0).
    if (!position || !direction)
    {
        ZUKSysLogAbend(">> FATAL ERROR : ZUKSktTangentGP::ZUKSktTangentGP, bad initialization\n");
        return;
    }
    _Position = Vec2f(position);
    _Direction = Vec2f(direction);
}

void ZUKSktTangentGP::ImmediateDraw(ZUKRender& render, const ZUKViewpoint*, const ZUKViewport* viewport)
{
    const float length = GetRatio(render, viewport) * _Size;
    // The strokes lie a sixth of the length to either side: 6 long, they are 2 apart.
    const Vec2f aside = length / 6 * Perpendicular(_Direction);
    DrawStroke(render, _Position + aside, length / 2 * _Direction);
    DrawStroke(render, _Position - aside, length / 2 * _Direction);
}

ZUKSktPerpendicularGP::ZUKSktPerpendicularGP(const float* first, const float* corner, const float* second, float size)
    : ZUKSktStandardCstGP(Required(corner), size)
{
    // Both directions start at the corner. Either is missing when its point coincides with the
    // corner, and the legs then stay empty, which ImmediateDraw and GetDirection test for.
    const std::optional<Vec2> u = DirectionBetween(Vec2(_Position), Vec2(Required(first)));
    const std::optional<Vec2> v = DirectionBetween(Vec2(_Position), Vec2(Required(second)));
    if (!u)
        ZUKSysLogAbend(">> ERROR : ZUKSktPerpendicularGP::ZUKSktPerpendicularGP, Invalid GP Data.\n");
    if (u && v)
        _Legs = Legs{Vec2f(*u), Vec2f(*v)};
}

void ZUKSktPerpendicularGP::GetDirection(float out[2]) const
{
    // The sum is not normalized: legs along (1, 0) and (0, 1) give (1, 1).
    Store(out, _Legs ? _Legs->first + _Legs->second : Vec2f());
}

void ZUKSktPerpendicularGP::ImmediateDraw(ZUKRender& render, const ZUKViewpoint*, const ZUKViewport* viewport)
{
    if (!HasViewport(viewport) || !_Legs)
        return;

    const float side = GetRatio(render, viewport) * _Size;
    const Vec2f u = side * _Legs->first;
    const Vec2f v = side * _Legs->second;
    // Only the two outer sides of the square are drawn, as the legs themselves close it.
    render.Draw2DPolyline(std::array{_Position + u, _Position + u + v, _Position + v});
}

ZUKSktUnautorizedGP::ZUKSktUnautorizedGP(const float* position, const float* first, const float* second)
    : ZUKSktStandardCstGP(Required(position), UnauthorizedMarkSize), _Offset(OrZero(first) + OrZero(second))
{
}

void ZUKSktUnautorizedGP::ImmediateDraw(ZUKRender& render, const ZUKViewpoint*, const ZUKViewport* viewport)
{
    if (!HasViewport(viewport))
        return;

    const float size = GetRatio(render, viewport) * _Size;
    // The offset is scaled by the mark's size, so at 1.5 mm an offset of (2, 0) moves the mark 3
    // mm.
    const Vec2f start = _Position + size * _Offset;
    const Vec2f up(size * UnitVector(ZUKPI / 4));
    const Vec2f back(-size, 0);
    // Three strokes of equal length: up to the right at 45 degrees, straight back to the left,
    // then up to the right again.
    render.Draw2DPolyline(std::array{start, start + up, start + up + back, start + up + back + up});
}
