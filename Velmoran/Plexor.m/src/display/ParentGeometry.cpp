#include "display/ParentGeometry.h"

namespace plexor::parent
{

std::optional<Vec2> Read(QVDPoint2D* point)
{
    Vec2 position;
    return point && point->GetCoord(position.data()) == S_OK ? std::optional(position) : std::nullopt;
}

std::optional<Line2> Read(QVDLine2D* line)
{
    Line2 data;
    return line && line->GetLineData(data.origin.data(), data.dir.data()) == S_OK ? std::optional(data) : std::nullopt;
}

std::optional<Circle2> Read(QVDCircle2D* circle)
{
    Circle2 data;
    return circle && circle->GetCircleData(data.centre.data(), &data.radius) == S_OK ? std::optional(data)
                                                                                     : std::nullopt;
}

std::optional<CentralConic> Read(QVDEllipse2D* ellipse)
{
    Vec2 centre;
    Vec2 axis;
    double ratio = 0;
    if (!ellipse || ellipse->GetEllipseData(centre.data(), axis.data(), &ratio) != S_OK)
        return std::nullopt;
    return CentralConic{centre, AngleOf(axis), Norm(axis), Norm(axis) * ratio};
}

std::optional<CentralConic> Read(ZUKI2DHyperbola* hyperbola)
{
    CentralConic data;
    Vec2 axis;
    if (!hyperbola || hyperbola->GetHyperbolaData(data.centre.data(), axis.data(), &data.along, &data.across) != S_OK ||
        !(Norm(axis) > Tolerances::GetEpsilon()))
        return std::nullopt;
    data.angle = AngleBetween({1, 0}, Normalized(axis));
    return data;
}

std::optional<Parabola> Read(ZUKI2DParabola* parabola)
{
    Vec2 apex;
    Vec2 axis;
    double p = 0;
    if (!parabola || parabola->GetParabolaData(apex.data(), axis.data(), &p) != S_OK ||
        !(Norm(axis) > Tolerances::GetEpsilon()))
        return std::nullopt;
    return Parabola{apex, apex + p / 4 * Normalized(axis)};
}

std::optional<Ends> ReadEnds(IUnknown* curve)
{
    const auto bounded = ZUKQuery<QVDCurve2D>(curve);
    Ends ends;
    return bounded && bounded->GetEndPoints(ends.start.data(), ends.end.data()) == S_OK ? std::optional(ends)
                                                                                        : std::nullopt;
}

} // namespace plexor::parent
