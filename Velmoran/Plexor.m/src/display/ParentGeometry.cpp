/*
 * Turns the data of ellipses, hyperbolas and parabolas into plain values, or into nothing when the
 * element is null or does not answer S_OK.
 */
#include "display/ParentGeometry.h"

namespace plexor::parent
{

std::optional<CentralConic> Read(QVDEllipse2D* ellipse)
{
    Vec2 centre;
    Vec2 axis;
    double ratio = 0;
    if (!ellipse || ellipse->GetEllipseData(centre.data(), axis.data(), &ratio) != S_OK)
        return std::nullopt;
    // An axis of (3, 4) with a ratio of 0.5 gives the semi-axes 5 and 2.5.
    return CentralConic{centre, AngleOf(axis), Norm(axis), Norm(axis) * ratio};
}

std::optional<CentralConic> Read(ZUKI2DHyperbola* hyperbola)
{
    CentralConic data;
    Vec2 axis;
    // Written as a negated comparison, the length test also rejects NaN.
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
    // With p = 8 the focus lies 2 from the apex.
    return Parabola{apex, apex + p / 4 * Normalized(axis)};
}

} // namespace plexor::parent
