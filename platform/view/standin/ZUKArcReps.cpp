/*
 * Draws an elliptic arc as a chain of chords computed once in the constructor, and an arrow head
 * by way of the fixed arrow primitive. Each is drawn only if the renderer accepts its attributes.
 */
#include <ZUKArcReps.h>

#include <ZUKGraphicPrimitives.h>
#include <ZUKRender.h>

using namespace plexor;

ZUK2DArcEllipseRep::ZUK2DArcEllipseRep(const Vec2& centre, double radiusAlong, double radiusAcross, double start,
                                       double end, double angle)
{
    constexpr int Chords = 128;
    // An end below the start is reached by passing the full turn: from 3 to 1 the sweep is 1 + 2
    // pi - 3, about 4.28. Equal angles give no sweep, not a whole ellipse.
    const double sweep = end < start ? end + ZUK2PI - start : end - start;
    for (int index = 0; index <= Chords; ++index)
    {
        const Vec2 unit = UnitVector(start + sweep * index / Chords);
        _Points.emplace_back(centre + Rotated(Vec2(radiusAlong * unit.x(), radiusAcross * unit.y()), angle));
    }
}

void ZUK2DArcEllipseRep::DrawShading(ZUKRender& render, int)
{
    if (render.ApplyAttributes(GetGraphicAttributeSet()))
        render.Draw2DPolyline(_Points);
}

void ZUK2DArrowSymbolRep::DrawShading(ZUKRender& render, int)
{
    // Undoes the factor of pi / 360 that the primitive applies for a filled head, so each barb
    // stands off the shaft by _Opening, in radians.
    const auto degreesAtTip = static_cast<float>(_Opening * 360 / ZUKPI);
    if (render.ApplyAttributes(GetGraphicAttributeSet()))
        ZUK2DFixedArrowGP(_Point, _Direction, _Length, _Length, degreesAtTip, ZUK2DFixedArrowGP::Head::Filled)
            .Draw(render);
}
