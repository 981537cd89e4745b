#pragma once

#include <ZUKGraphicPrimitives.h>

/// A very long line. It gets a vertex near the eye, without which single precision would let it miss its place in the
/// view.
class ZUKSktInfiniteLineGP : public ZUKDynamicGP
{
    ZUK_CLASS(ZUKSktInfiniteLineGP, ZUKDynamicGP);

public:
    /// `start` and `end` are distances from the origin.
    ZUKSktInfiniteLineGP(const ZUKMathPoint& origin, const ZUKMathDirection& direction, double start, double end)
        : _Origin(origin), _Direction(direction), _Start(start), _End(end)
    {
    }

    void ImmediateDraw(ZUKRender& render, const ZUKViewpoint* viewpoint, const ZUKViewport* viewport) override;

private:
    ZUKMathPoint _Origin;
    ZUKMathDirection _Direction;
    double _Start;
    double _End;
};
