/*
 * Writes drawing calls as SVG elements appended to one body string, which GetDocument wraps in a
 * root element and a background rectangle. Paths are clipped in model space against the planes of
 * the view volume and then projected to pixels, while markers and texts are kept or dropped whole
 * by the point they stand at. Colour and opacity come from the attributes current at the call, and
 * later elements paint over earlier ones. The view volume and the background are taken once, in
 * the constructor, so a renderer fits the view as it was then.
 */
#include "view/standin/SvgRender.h"

#include <ZUKCharacterFont.h>
#include <ZUKString.h>
#include <ZUKViewer.h>

#include <algorithm>

namespace plexor
{
namespace
{

/// Markers and texts that stand this many pixels outside the window may still reach into it.
constexpr double Margin = 200;
/// The height of the digits, as a share of the font's.
constexpr double DigitHeight = 0.73;
/// The opacity of what recedes. A text must stay readable.
constexpr double DimFigure = 0.16;
constexpr double DimText = 0.55;

ZUKColor ToColor(const Vec3f& color)
{
    // Clamped before scaling, so that a channel always fits the two hex digits Describe gives it.
    // For example 0.5 becomes 127.5 and rounds to 128.
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255)); };
    return {channel(color.x()), channel(color.y()), channel(color.z())};
}

ZUKColor Contrast(const ZUKColor& color)
{
    // Compares the mean of the channels with 128 without dividing. Pure blue sums to 255, below
    // 384, and so gets white.
    const bool dark = color.red + color.green + color.blue < 3 * 128;
    return dark ? ZUKColor{255, 255, 255} : ZUKColor{0, 0, 0};
}

std::string Describe(const ZUKColor& color)
{
    return ZUKFormat("#%02x%02x%02x", color.red, color.green, color.blue);
}

const char* DescribeDashes(ZUKLineType type)
{
    switch (type)
    {
    case ZUKLineType::Dashed:
        return R"( stroke-dasharray="10 6")";
    case ZUKLineType::DotDashed:
        return R"( stroke-dasharray="18 5 2 5")";
    case ZUKLineType::Dotted:
        return R"( stroke-dasharray="3 4")";
    default:
        return "";
    }
}

std::string PathStep(char command, Vec2 pixel)
{
    // Steps can be strung together without a separator, because the command letter ends the number
    // before it.
    return ZUKFormat("%c%.2f %.2f", command, pixel.x(), pixel.y());
}

std::string Escape(std::string_view text)
{
    std::string escaped;
    for (const char character : text)
    {
        // Quotes need no escape, as the text stands between tags and not in an attribute. Control
        // characters are dropped, since XML 1.0 forbids most of them. The cast keeps the bytes of
        // UTF-8 sequences, which are negative where char is signed.
        if (character == '&')
            escaped += "&amp;";
        else if (character == '<')
            escaped += "&lt;";
        else if (character == '>')
            escaped += "&gt;";
        else if (static_cast<unsigned char>(character) >= ' ')
            escaped += character;
    }
    return escaped;
}

/// Cuts a segment down to the inner side of a plane. False when nothing is left.
bool Clip(const ZUKClippingPlane& plane, Vec3& start, Vec3& end)
{
    const double atStart = plane.Evaluate(start);
    const double atEnd = plane.Evaluate(end);
    // Inside is zero or less, so a segment that lies in the plane itself is kept whole.
    if (atStart <= 0 && atEnd <= 0)
        return true;
    if (atStart > 0 && atEnd > 0)
        return false;
    // One end is inside and the other outside, so the divisor is not zero. With 2 at the start and
    // -6 at the end, the crossing lies 2 / 8, a quarter of the way along, and replaces the start.
    const Vec3 crossing = start + atStart / (atStart - atEnd) * (end - start);
    (atStart > 0 ? start : end) = crossing;
    // A NaN gets past both tests above and is turned away here.
    return IsFinite(crossing);
}

std::vector<Vec3> ClipPolygon(const ZUKClippingPlane& plane, const std::vector<Vec3>& polygon)
{
    // Cuts the edges one by one, the closing edge included, and strings the remaining pieces
    // together. Where the outline leaves and comes back, the two crossings become neighbours, so
    // the gap is closed by a straight line in the plane.
    std::vector<Vec3> clipped;
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        Vec3 start = polygon[i];
        Vec3 end = polygon[(i + 1) % polygon.size()];
        if (!Clip(plane, start, end))
            continue;
        // The start is added only when it is not already the end of the piece before, that is for
        // the first piece and after a cut.
        if (clipped.empty() || clipped.back() != start)
            clipped.push_back(start);
        // A triangle a, b, c that is wholly inside comes out as a, b, c, a. The repeated corner
        // does not change the filled area.
        clipped.push_back(end);
    }
    return clipped;
}

} // namespace

// The bounds are computed from _Camera, so that member must stay declared before _Bounds. The
// camera is held by reference and has to outlive the renderer.
SvgRender::SvgRender(ZUK3DViewer& viewer)
    : ZUKRender(&viewer.GetSupport(), *viewer.GetMain3DViewpoint()),
      _Camera(*viewer.GetMain3DViewpoint()),
      _Bounds(_Camera.GetViewVolume(viewer.GetSupport())),
      _Background(ToColor(viewer.GetBackgroundColor()))
{
}

std::string SvgRender::GetDocument() const
{
    const double width = GetSupport()->GetWidth();
    const double height = GetSupport()->GetHeight();
    return ZUKFormat(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g" )"
                     R"(fill="none" stroke-linejoin="round" font-family="monospace">)"
                     "\n"
                     R"(<rect width="100%%" height="100%%" fill="%s"/>)"
                     "\n",
                     width, height, width, height, Describe(_Background).c_str()) +
           _Body + "</svg>\n";
}

void SvgRender::OutputPath(std::span<const Vec3> points, Outline outline)
{
    const ZUKGraphicAttributeSet& attributes = GetCurrentAttributes();
    if (outline == Outline::Filled)
        AppendArea(TraceArea(points));
    else
        AppendStroke(TraceOutline(points, outline == Outline::Closed), attributes.GetThickness(),
                     attributes.GetLineType());
}

void SvgRender::OutputMarker(const Vec3& point, ZUKSymbolType symbol)
{
    const std::optional<Vec2> pixel = ToVisiblePixel(point);
    if (!pixel)
        return;

    // The shapes are relative steps in pixels, so a marker keeps its size at any zoom. The square,
    // for one, starts 3 left and 3 up of the point and spans 6 by 6.
    const std::string start = PathStep('M', *pixel);
    const int thickness = std::max(GetCurrentAttributes().GetThickness(), 2);
    if (symbol == ZUKSymbolType::FullSquare)
        AppendArea(start + "m-3-3h6v6h-6z");
    else if (symbol == ZUKSymbolType::Dot)
        AppendArea(start + "m-3 0a3 3 0 0 0 6 0a3 3 0 0 0-6 0z");
    else if (symbol == ZUKSymbolType::Plus)
        AppendStroke(start + "m-5 0h10m-5-5v10", thickness, ZUKLineType::Solid);
    else
        AppendStroke(start + "m-4-4l8 8m0-8l-8 8", thickness, ZUKLineType::Solid);
}

void SvgRender::OutputText(const Vec3& point, std::string_view text, ZUKAnchorPoint anchor, float size)
{
    const std::optional<Vec2> pixel = ToVisiblePixel(point);
    if (!pixel || text.empty())
        return;

    // Relies on the anchor values being laid out in three rows of three. Value 5 gives row 1 and
    // column 2, which is "end".
    constexpr const char* alignments[] = {"start", "middle", "end"};
    const int row = static_cast<int>(anchor) / 3;
    const int column = static_cast<int>(anchor) % 3;
    // A size of zero or less selects the height of the default font.
    const double height = size > 0 ? static_cast<double>(size * GetPixelDensity())
                                   : ZUKCharacterFont::GetDefault().GetStringSize(text).height;
    // SVG places a text by its baseline and counts y downwards. Row 0 leaves the text standing on
    // the point, and each further row lowers it by half the height of the digits: at a height of
    // 20, row 2 lowers it by 14.6 pixels.
    _Body += ZUKFormat(R"(<text x="%.2f" y="%.2f" font-size="%g" text-anchor="%s" fill=%s>)", pixel->x(),
                       pixel->y() + row * DigitHeight * height / 2, height, alignments[column],
                       DescribeColor(DimText).c_str());
    _Body += Escape(text) + "</text>\n";
}

Vec2 SvgRender::ToPixel(const Vec3& point) const
{
    return _Camera.ComputePixelFromModel(point, *GetSupport());
}

std::optional<Vec2> SvgRender::ToVisiblePixel(const Vec3& point) const
{
    // The pixel alone does not tell on which side of the front plane the point lies, so that is
    // tested in space. The sides of the window are tested in pixels, because the margin is given
    // in pixels.
    const Vec2 pixel = ToPixel(point);
    const auto within = [](double value, double size) { return value >= -Margin && value <= size + Margin; };
    const bool visible = _Bounds[ZUK3DViewport::Front].Evaluate(point) <= 0 &&
                         within(pixel.x(), GetSupport()->GetWidth()) && within(pixel.y(), GetSupport()->GetHeight());
    return visible ? std::optional(pixel) : std::nullopt;
}

std::string SvgRender::TraceOutline(std::span<const Vec3> points, bool closed) const
{
    std::string path;
    std::optional<Vec3> pen;
    // A closed outline has one more segment, from the last point back to the first. The 1 is added
    // on the left, as size() - 1 would wrap around for an empty span.
    for (std::size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i)
    {
        Vec3 start = points[i];
        Vec3 end = points[(i + 1) % points.size()];
        // Each plane cuts what the planes before it have left, since start and end are captured by
        // reference. The search stops at the first plane that leaves nothing.
        if (!std::all_of(_Bounds.begin(), _Bounds.end(), [&](const auto& plane) { return Clip(plane, start, end); }))
            continue;
        // The pen is lifted only when the segment does not begin where the last one ended. Uncut
        // neighbours thus form one run with joined corners and unbroken dashes.
        if (pen != start)
            path += PathStep('M', ToPixel(start));
        path += PathStep('L', ToPixel(end));
        pen = end;
    }
    return path;
}

std::string SvgRender::TraceArea(std::span<const Vec3> points) const
{
    // A polygon that one plane empties stays empty for the rest and yields an empty path, which
    // AppendArea ignores. The path is not closed explicitly, because SVG closes it for filling.
    std::vector<Vec3> polygon(points.begin(), points.end());
    for (const ZUKClippingPlane& plane : _Bounds)
        polygon = ClipPolygon(plane, polygon);

    std::string path;
    for (const Vec3& point : polygon)
        path += PathStep(path.empty() ? 'M' : 'L', ToPixel(point));
    return path;
}

std::string SvgRender::DescribeColor(double dimmed) const
{
    const ZUKGraphicAttributeSet& attributes = GetCurrentAttributes();
    // Without a colour of its own, a figure is drawn in black or white, whichever stands out from
    // the background.
    const ZUKColor color = attributes.HasOwnColor() ? attributes.GetColor() : Contrast(_Background);
    const bool recedes = attributes.IsLowIntensity() || attributes.IsTransparent();
    return '"' + Describe(color) + '"' + (recedes ? ZUKFormat(R"( opacity="%g")", dimmed) : "");
}

void SvgRender::AppendStroke(const std::string& path, int thickness, ZUKLineType type)
{
    // A path clipped away entirely leaves no element behind. A thickness below 1 is raised to 1,
    // as SVG does not paint a stroke of zero width.
    if (!path.empty())
        _Body += "<path d=\"" + path +
                 ZUKFormat(R"(" stroke=%s stroke-width="%d"%s/>)"
                           "\n",
                           DescribeColor(DimFigure).c_str(), std::max(thickness, 1), DescribeDashes(type));
}

void SvgRender::AppendArea(const std::string& path)
{
    if (!path.empty())
        _Body += "<path d=\"" + path + "\" fill=" + DescribeColor(DimFigure) + "/>\n";
}

} // namespace plexor
