/// Figures that stand in space rather than on a plane of their representation.
#pragma once

#include <ZUKGraphicPrimitives.h>

/// A filled flat polygon.
class ZUK_EXPORT ZUK3DPlanarFaceGP : public ZUKGraphicPrimitive
{
    ZUK_CLASS(ZUK3DPlanarFaceGP, ZUKGraphicPrimitive);

public:
    explicit ZUK3DPlanarFaceGP(std::vector<ZUKMathPoint> outline) : _Outline(std::move(outline)) {}

    void Draw(ZUKRender& render) override;

private:
    std::vector<ZUKMathPoint> _Outline;
};

/// An arrow that starts at a model point, keeps its size on screen and turns its head to the eye.
class ZUK_EXPORT ZUK3DFixedArrowGP : public ZUKGraphicPrimitive
{
    ZUK_CLASS(ZUK3DFixedArrowGP, ZUKGraphicPrimitive);

public:
    /// Lengths are in screen millimetres.
    ZUK3DFixedArrowGP(const ZUKMathPoint& root, const ZUKMathDirection& direction, float length, float headLength)
        : _Root(root), _Direction(direction), _Length(length), _HeadLength(headLength)
    {
    }

    void Draw(ZUKRender& render) override;

private:
    ZUKMathPoint _Root;
    ZUKMathDirection _Direction;
    float _Length;
    float _HeadLength;
};
