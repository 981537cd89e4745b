/// Arcs, and the arrow that shows their sense. An arc runs counter-clockwise from its start to its end, which is
/// taken a turn later when it is the smaller.
#pragma once

#include <ZUKRep.h>

class ZUK_EXPORT ZUK2DArcEllipseRep : public ZUK2DRep
{
    ZUK_CLASS(ZUK2DArcEllipseRep, ZUK2DRep);

public:
    /// `radiusAlong` lies at `angle` from the x axis, and the parameters count from there.
    ZUK2DArcEllipseRep(const ZUKMathPoint2D& centre, double radiusAlong, double radiusAcross, double start, double end,
                       double angle);

    void DrawShading(ZUKRender& render, int mode) override;

private:
    std::vector<ZUKMathPoint2Df> _Points;
};

class ZUK_EXPORT ZUK2DArcCircleRep : public ZUK2DArcEllipseRep
{
    ZUK_CLASS(ZUK2DArcCircleRep, ZUK2DArcEllipseRep);

public:
    ZUK2DArcCircleRep(const ZUKMathPoint2D& centre, double radius, double start, double end)
        : ZUK2DArcEllipseRep(centre, radius, radius, start, end, 0)
    {
    }
};

/// A filled arrowhead that starts at a model point and keeps its size on screen.
class ZUK_EXPORT ZUK2DArrowSymbolRep : public ZUK2DRep
{
    ZUK_CLASS(ZUK2DArrowSymbolRep, ZUK2DRep);

public:
    /// The length is in screen millimetres; the opening is the angle between a barb and the direction, in radians.
    ZUK2DArrowSymbolRep(const ZUKMathPoint2D& point, const ZUKMathVector2D& direction, float length, float opening)
        : _Point(point), _Direction(direction), _Length(length), _Opening(opening)
    {
    }

    void DrawShading(ZUKRender& render, int mode) override;

private:
    ZUKMathPoint2Df _Point;
    ZUKMathPoint2Df _Direction;
    float _Length;
    float _Opening;
};
