/*
 * Turns each output call of the renderer into one figure appended to a list, together with the
 * attributes current at that moment. Paths, markers and texts all go through Record, which fills
 * the part they share; the marker and text calls then add their own fields to the figure it
 * returns.
 */
#include "view/standin/RecordingRender.h"

namespace plexor
{

void RecordingRender::OutputPath(std::span<const Vec3> points, Outline outline)
{
    if (outline == Outline::Open)
        Record(Kind::Polyline, points);
    else
        Record(outline == Outline::Closed ? Kind::Polygon : Kind::Area, points);
}

void RecordingRender::OutputMarker(const Vec3& point, ZUKSymbolType symbol)
{
    Record(Kind::Marker, {&point, 1}).symbol = symbol;
}

void RecordingRender::OutputText(const Vec3& point, std::string_view text, ZUKAnchorPoint anchor, float)
{
    Figure& figure = Record(Kind::Text, {&point, 1});
    figure.text = text;
    figure.anchor = anchor;
}

RecordingRender::Figure& RecordingRender::Record(Kind kind, std::span<const Vec3> points)
{
    // The reference handed back is good only until the next figure is added, since the vector may
    // then move its contents.
    Figure& figure = _Figures.emplace_back();
    figure.kind = kind;
    figure.points.assign(points.begin(), points.end());
    figure.attributes = GetCurrentAttributes();
    return figure;
}

} // namespace plexor
