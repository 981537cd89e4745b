/*
 * Declares a renderer that stores what it is told to draw. The three output overrides feed Record,
 * and GetFigures gives the stored figures back for reading.
 */
#pragma once

#include <ZUKRender.h>

#include <string>

namespace plexor
{

/// Keeps what is drawn, in world coordinates, for a test to look at.
class ZUK_EXPORT RecordingRender : public ZUKRender
{
    ZUK_CLASS(RecordingRender, ZUKRender);

public:
    enum class Kind
    {
        Polyline,
        Polygon,
        Area,
        Marker,
        Text
    };

    struct Figure
    {
        Kind kind = Kind::Polyline;
        // A marker or a text has exactly one point here, the place it stands at.
        std::vector<Vec3> points;
        ZUKGraphicAttributeSet attributes;
        // Set for markers alone; a figure of another kind keeps this default, which then says
        // nothing.
        ZUKSymbolType symbol = ZUKSymbolType::Cross;
        // The text and its anchor are filled for Kind::Text alone. The size passed to OutputText
        // is not kept.
        std::string text;
        ZUKAnchorPoint anchor = ZUKAnchorPoint::BottomLeft;
    };

    using ZUKRender::ZUKRender;

    /// In order of drawing.
    const std::vector<Figure>& GetFigures() const { return _Figures; }

protected:
    void OutputPath(std::span<const Vec3> points, Outline outline) override;
    void OutputMarker(const Vec3& point, ZUKSymbolType symbol) override;
    void OutputText(const Vec3& point, std::string_view text, ZUKAnchorPoint anchor, float size) override;

private:
    Figure& Record(Kind kind, std::span<const Vec3> points);

    std::vector<Figure> _Figures;
};

} // namespace plexor
