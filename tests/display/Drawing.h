/// Looking at what a viewer shows.
#pragma once

#include "Picture.h"
#include "support/Workbench.h"
#include "view/standin/RecordingRender.h"

#include <ZUKRep.h>

#include <algorithm>

namespace plexor
{

using Figure = RecordingRender::Figure;
using FigureKind = RecordingRender::Kind;

/// The model length of a screen millimetre in the default view.
inline constexpr double Millimetre = 0.8;

/// The figures of one drawing pass. Its questions are asked in the XY plane.
class Drawing
{
public:
    /// The whole picture.
    explicit Drawing(const Application& application)
    {
        RecordingRender render(&application.GetViewer().GetSupport(), *application.GetViewer().GetMainViewpoint());
        DrawPicture(application, render);
        figures = render.GetFigures();
    }

    /// One representation alone.
    Drawing(const Application& application, ZUKRep& rep)
    {
        RecordingRender render(&application.GetViewer().GetSupport(), *application.GetViewer().GetMainViewpoint());
        render.Draw(rep);
        figures = render.GetFigures();
    }

    /// The topmost polyline between those ends, in either sense; null when there is none.
    const Figure* FindLine(Vec2 a, Vec2 b) const
    {
        return FindTopmost(
            [&](const Figure& figure)
            {
                const Vec3& start = figure.points.front();
                const Vec3& end = figure.points.back();
                return figure.kind == FigureKind::Polyline &&
                       ((IsAt(start, a) && IsAt(end, b)) || (IsAt(start, b) && IsAt(end, a)));
            });
    }

    /// The topmost figure of that kind whose points all lie on that circle.
    const Figure* FindCircle(Vec2 centre, double radius, FigureKind kind = FigureKind::Polyline) const
    {
        const auto onCircle = [&](const Vec3& point)
        { return std::abs(Distance(Vec2(point.data()), centre) - radius) < Accuracy; };
        return FindTopmost(
            [&](const Figure& figure)
            {
                return figure.kind == kind && figure.points.size() > 5 &&
                       std::all_of(figure.points.begin(), figure.points.end(), onCircle);
            });
    }

    const Figure* FindMarker(Vec2 position) const
    {
        return FindTopmost([&](const Figure& figure)
                           { return figure.kind == FigureKind::Marker && IsAt(figure.points.front(), position); });
    }

    /// The two strokes of tangency and parallelism, in the default view.
    bool HasStrokes(Vec2 position, Vec2 direction) const
    {
        const Vec2 half = 3 * Millimetre * Normalized(direction);
        const Vec2 aside = Perpendicular(half) / 3;
        return FindLine(position + aside - half, position + aside + half) &&
               FindLine(position - aside - half, position - aside + half);
    }

    /// In order of drawing.
    std::vector<std::string> GetTexts() const
    {
        std::vector<std::string> texts;
        for (const Figure& figure : figures)
        {
            if (figure.kind == FigureKind::Text)
                texts.push_back(figure.text);
        }
        return texts;
    }

    static bool IsAt(const Vec3& point, Vec2 position) { return Distance(Vec2(point.data()), position) < Accuracy; }

    std::vector<Figure> figures;

private:
    static constexpr double Accuracy = 1e-3;

    template <class Predicate>
    const Figure* FindTopmost(Predicate matches) const
    {
        const auto found = std::find_if(figures.rbegin(), figures.rend(), matches);
        return found == figures.rend() ? nullptr : &*found;
    }
};

} // namespace plexor
