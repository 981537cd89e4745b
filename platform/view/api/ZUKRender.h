#pragma once

#include <ZUKGraphicAttributeSet.h>
#include <ZUKMathTransformation.h>

#include <span>
#include <vector>

class ZUKRep;
class ZUKSupport;
class ZUKViewpoint;
class ZUKViewport;

/// One drawing pass. It walks the representation tree and keeps the current frame and attributes; a subclass supplies
/// only the output.
///
/// Representations and primitives give their points in the current frame; a 2D point lies in its plane z = 0.
class ZUK_EXPORT ZUKRender : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKRender, ZUKBaseUnknown);

public:
    enum class Fill
    {
        Outline,
        Filled
    };

    /// The support and the viewpoint must outlive the render. A support without a font gets the default one.
    ZUKRender(ZUKSupport* support, const ZUKViewpoint& viewpoint);
    ~ZUKRender() override;

    /// Draws a node with all that is under it.
    void Draw(ZUKRep& rep);

    /// While it lives, points and the viewpoint are in the frame that `placement` puts into the current one.
    class ZUK_EXPORT LocalFrame
    {
    public:
        LocalFrame(ZUKRender& render, const ZUKMathTransformation& placement);
        ~LocalFrame();
        LocalFrame(const LocalFrame&) = delete;
        LocalFrame& operator=(const LocalFrame&) = delete;

    private:
        ZUKRender& _Render;
        ZUKMathTransformation _OuterToWorld;
        const ZUKViewpoint* _OuterViewpoint;
        ZUKHandle<ZUKViewpoint> _Viewpoint;
    };

    const ZUKSupport* GetSupport() const { return _Support; }
    /// In the current frame.
    const ZUKViewpoint* GetViewpoint() const { return _Viewpoint; }
    const ZUKViewport* GetViewport() const;

    /// Pixels per screen millimetre; 0 without a support.
    float GetPixelDensity() const;
    /// The model length that shows as one screen millimetre, despite the name. In perspective it depends on the point.
    float GetMMFromModelRatio(const ZUKMathPointf& point = {}) const;

    /// Whether anything drawn in these attributes would show.
    static bool IsDrawable(const ZUKGraphicAttributeSet& attributes) { return attributes.IsShown(); }
    /// Makes the attributes current, with what the ancestors force on them. False when nothing is to be drawn.
    bool ApplyAttributes(const ZUKGraphicAttributeSet& attributes);
    const ZUKGraphicAttributeSet& GetCurrentAttributes() const { return _Current; }
    /// For a primitive that draws a part of itself differently: this set wins over the ancestors.
    void SetCurrentAttributes(const ZUKGraphicAttributeSet& attributes) { _Current = attributes; }

    void Draw2DPolyline(std::span<const ZUKMathPoint2Df> points);
    void Draw2DPolygon(std::span<const ZUKMathPoint2Df> points, Fill fill);
    /// The points go in pairs.
    void Draw2DSegments(std::span<const ZUKMathPoint2Df> points);
    /// `size` is the height in screen millimetres; 0 stands for that of the support's font.
    void Draw2DText(const ZUKMathPoint2Df& point, std::string_view text, ZUKAnchorPoint anchor, float size);
    void Draw3DPolyline(std::span<const ZUKMathPointf> points);
    /// These three keep double precision, for figures that are worked out for a view far from the origin.
    void Draw3DSegments(std::span<const ZUKMathPoint> points);
    void Draw3DFace(std::span<const ZUKMathPoint> outline);
    void Draw3DText(const ZUKMathPoint& point, std::string_view text, ZUKAnchorPoint anchor);
    void DrawMarker(const ZUKMathPointf& point, ZUKSymbolType symbol);

protected:
    enum class Outline
    {
        Open,
        Closed,
        Filled
    };

    /// The output, in world coordinates and in the current attributes.
    virtual void OutputPath(std::span<const ZUKMathPoint> points, Outline outline) = 0;
    virtual void OutputMarker(const ZUKMathPoint& point, ZUKSymbolType symbol) = 0;
    virtual void OutputText(const ZUKMathPoint& point, std::string_view text, ZUKAnchorPoint anchor, float size) = 0;

private:
    /// What the ancestors of the node being drawn force on it.
    struct Inherited
    {
        unsigned int mode = 0;
        ZUKGraphicAttributeSet attributes;
    };

    void Inherit(unsigned int mode, const ZUKGraphicAttributeSet& attributes);
    template <class Point>
    void DrawPath(std::span<const Point> points, Outline outline);

    const ZUKSupport* _Support;
    const ZUKViewpoint* _Viewpoint;
    ZUKMathTransformation _ToWorld;
    ZUKGraphicAttributeSet _Current;
    Inherited _Inherited;
    std::vector<ZUKMathPoint> _Path; ///< reused from figure to figure
};
