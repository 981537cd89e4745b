#pragma once

#include <ZUKRender.h>
#include <ZUKViewpoint.h>

#include <optional>
#include <string>

class ZUK3DViewer;

namespace plexor
{

/// Draws what a viewer shows into an SVG document, one unit to a pixel, clipped to the window.
class ZUK_EXPORT SvgRender : public ZUKRender
{
    ZUK_CLASS(SvgRender, ZUKRender);

public:
    explicit SvgRender(ZUK3DViewer& viewer);

    /// The whole document, with all that has been drawn so far.
    std::string GetDocument() const;

protected:
    void OutputPath(std::span<const Vec3> points, Outline outline) override;
    void OutputMarker(const Vec3& point, ZUKSymbolType symbol) override;
    void OutputText(const Vec3& point, std::string_view text, ZUKAnchorPoint anchor, float size) override;

private:
    Vec2 ToPixel(const Vec3& point) const;
    /// Nothing for a point that is far out of sight.
    std::optional<Vec2> ToVisiblePixel(const Vec3& point) const;
    std::string TraceOutline(std::span<const Vec3> points, bool closed) const;
    std::string TraceArea(std::span<const Vec3> points) const;
    /// The quoted value of a fill or a stroke, followed by the opacity `dimmed` if the current attributes recede.
    std::string DescribeColor(double dimmed) const;
    void AppendStroke(const std::string& path, int thickness, ZUKLineType type);
    void AppendArea(const std::string& path);

    const ZUK3DViewpoint& _Camera;
    std::vector<ZUKClippingPlane> _Bounds;
    ZUKColor _Background;
    std::string _Body;
};

} // namespace plexor
