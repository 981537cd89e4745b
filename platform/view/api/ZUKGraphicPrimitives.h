/// The figures that representations hold. They are made with ZUKNewGraphic, and never change.
#pragma once

#include <ZUKGraphicAttributeSet.h>
#include <ZUKGraphicOwner.h>
#include <ZUKMathVector.h>
#include <ZUKString.h>

#include <vector>

class ZUKRender;
class ZUKViewpoint;
class ZUKViewport;

class ZUK_EXPORT ZUKGraphicPrimitive : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKGraphicPrimitive, ZUKBaseUnknown);

public:
    void Destroy();

    /// Draws in the current attributes of the render.
    virtual void Draw(ZUKRender& render) = 0;
};

/// A figure that depends on the view, and works itself out at every drawing.
class ZUK_EXPORT ZUKDynamicGP : public ZUKGraphicPrimitive
{
    ZUK_CLASS(ZUKDynamicGP, ZUKGraphicPrimitive);

public:
    void Draw(ZUKRender& render) final;

    /// The viewpoint is given in the frame of the representation that holds the primitive.
    virtual void ImmediateDraw(ZUKRender& render, const ZUKViewpoint* viewpoint, const ZUKViewport* viewport) = 0;
};

/// An open line through its points.
class ZUK_EXPORT ZUK2DLineGP : public ZUKGraphicPrimitive
{
    ZUK_CLASS(ZUK2DLineGP, ZUKGraphicPrimitive);

public:
    explicit ZUK2DLineGP(std::vector<ZUKMathPoint2Df> points) : _Points(std::move(points)) {}

    void Draw(ZUKRender& render) override;

private:
    std::vector<ZUKMathPoint2Df> _Points;
};

using ZUK2DPolylineGP = ZUK2DLineGP;

/// The closed outline through its points.
class ZUK_EXPORT ZUK2DPolygonGP : public ZUKGraphicPrimitive
{
    ZUK_CLASS(ZUK2DPolygonGP, ZUKGraphicPrimitive);

public:
    explicit ZUK2DPolygonGP(std::vector<ZUKMathPoint2Df> points) : _Points(std::move(points)) {}

    void Draw(ZUKRender& render) override;

private:
    std::vector<ZUKMathPoint2Df> _Points;
};

/// A text at a model point that keeps its size on screen.
class ZUK_EXPORT ZUK2DAnnotationTextGP : public ZUKGraphicPrimitive
{
    ZUK_CLASS(ZUK2DAnnotationTextGP, ZUKGraphicPrimitive);

public:
    ZUK2DAnnotationTextGP(const ZUKMathPoint2Df& point, ZUKUnicodeString text, ZUKAnchorPoint anchor, float size)
        : _Point(point), _Text(std::move(text)), _Anchor(anchor), _Size(size)
    {
    }

    void Draw(ZUKRender& render) override;

private:
    ZUKMathPoint2Df _Point;
    ZUKUnicodeString _Text;
    ZUKAnchorPoint _Anchor;
    float _Size;
};

/// An open line through its points.
class ZUK_EXPORT ZUK3DLineGP : public ZUKGraphicPrimitive
{
    ZUK_CLASS(ZUK3DLineGP, ZUKGraphicPrimitive);

public:
    explicit ZUK3DLineGP(std::vector<ZUKMathPointf> points) : _Points(std::move(points)) {}

    void Draw(ZUKRender& render) override;

private:
    std::vector<ZUKMathPointf> _Points;
};

/// The same symbol on each of its points.
class ZUK_EXPORT ZUK2DMarkerGP : public ZUKGraphicPrimitive
{
    ZUK_CLASS(ZUK2DMarkerGP, ZUKGraphicPrimitive);

public:
    ZUK2DMarkerGP(std::vector<ZUKMathPoint2Df> points, ZUKSymbolType symbol)
        : _Points(std::move(points)), _Symbol(symbol)
    {
    }

    void Draw(ZUKRender& render) override;

private:
    std::vector<ZUKMathPoint2Df> _Points;
    ZUKSymbolType _Symbol;
};

/// An arrow that starts at a model point and keeps its size on screen. The direction may have any length.
class ZUK_EXPORT ZUK2DFixedArrowGP : public ZUKGraphicPrimitive
{
    ZUK_CLASS(ZUK2DFixedArrowGP, ZUKGraphicPrimitive);

public:
    enum class Head
    {
        Open,  ///< two barbs; the opening is the angle between a barb and the shaft, in radians
        Filled ///< a triangle; the opening is the angle at its tip, in degrees
    };

    /// Lengths are in screen millimetres.
    ZUK2DFixedArrowGP(const ZUKMathPoint2Df& root, const ZUKMathPoint2Df& direction, float length, float headLength,
                      float opening, Head head);

    void Draw(ZUKRender& render) override;

private:
    ZUKMathPoint2Df _Root;
    ZUKMathDirection2D _Direction;
    float _Length;
    float _HeadLength;
    double _BarbAngle;
    Head _Head;
};
