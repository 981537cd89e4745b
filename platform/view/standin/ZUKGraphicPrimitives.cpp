/*
 * Passes the stored points and texts of each primitive to the matching call of the renderer. The
 * arrow alone works out its shape while drawing, from the scale of the view at its root.
 */
#include <ZUKGraphicPrimitives.h>

#include <ZUKRender.h>

#include <array>

using namespace plexor;

void ZUKGraphicPrimitive::Destroy()
{
    // Gives up one reference; others may still hold the primitive.
    Release();
}

void ZUKDynamicGP::Draw(ZUKRender& render)
{
    ImmediateDraw(render, render.GetViewpoint(), render.GetViewport());
}

void ZUK2DLineGP::Draw(ZUKRender& render)
{
    render.Draw2DPolyline(_Points);
}

void ZUK2DPolygonGP::Draw(ZUKRender& render)
{
    render.Draw2DPolygon(_Points, ZUKRender::Fill::Outline);
}

void ZUK2DAnnotationTextGP::Draw(ZUKRender& render)
{
    render.Draw2DText(_Point, _Text, _Anchor, _Size);
}

void ZUK3DLineGP::Draw(ZUKRender& render)
{
    render.Draw3DPolyline(_Points);
}

void ZUK2DMarkerGP::Draw(ZUKRender& render)
{
    for (const Vec2f& point : _Points)
        render.DrawMarker({point.x(), point.y(), 0}, _Symbol);
}

// The opening is read in two ways. For an open head it is the angle between shaft and barb in
// radians; otherwise it is the whole angle at the tip in degrees, so 60 becomes pi / 6 on each
// side.
ZUK2DFixedArrowGP::ZUK2DFixedArrowGP(const Vec2f& root, const Vec2f& direction, float length, float headLength,
                                     float opening, Head head)
    : _Root(root),
      _Direction(Vec2(direction)),
      _Length(length),
      _HeadLength(headLength),
      _BarbAngle(head == Head::Open ? opening : opening * ZUKPI / 360),
      _Head(head)
{
}

void ZUK2DFixedArrowGP::Draw(ZUKRender& render)
{
    // Asked for on every draw, so the arrow follows a change of zoom. The direction is not
    // normalised, so its length scales the shaft and the head too.
    const double ratio = render.GetMMFromModelRatio({_Root.x(), _Root.y(), 0});
    const Vec2 along = ratio * _Direction;
    const Vec2f tip = _Root + Vec2f(_Length * along);
    // Steps back from the tip along the shaft, turned by the angle. Opposite angles give the two
    // ends of the head.
    const auto barb = [&](double angle) { return tip - Vec2f(_HeadLength * Rotated(along, angle)); };
    const std::array head{barb(_BarbAngle), tip, barb(-_BarbAngle)};

    render.Draw2DPolyline(std::array{_Root, tip});
    if (_Head == Head::Open)
        render.Draw2DPolyline(head);
    else
        render.Draw2DPolygon(head, ZUKRender::Fill::Filled);
}
