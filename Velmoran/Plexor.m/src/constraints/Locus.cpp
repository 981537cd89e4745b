/*
 * Reads the locus of a direction candidate into a variant and projects points on it. ReadLocus
 * tries the shapes in a fixed order and leaves the one that answered as the active alternative.
 * Project then chooses the projection by that alternative: the analytic shapes have a FootOn each,
 * while a model curve goes to the geometry library and may fail.
 */
#include "constraints/Locus.h"

#include "constraints/ZUKSktBaseDirectionConstraint.h"

namespace plexor
{
namespace
{

Vec2 FootOn(const LineLocus& line, Vec2 point)
{
    Vec2 foot = line.Foot(point);
    // The foot on the endless line serves only when there is no range; otherwise the projection is
    // made again within the limits.
    if (line.range)
        Geometry::ProjectPtOnLimLn(line.origin.data(), line.dir.data(), line.Limits(), point.data(), foot.data());
    return foot;
}

// Where there is no nearest point to give, the toolbox leaves the foot where these start it: on an axis.

Vec2 FootOn(const Circle2& circle, Vec2 point)
{
    // For a circle of radius 2 round (1, 1), a point at the centre has no single nearest point and
    // gets (3, 1).
    Vec2 foot = circle.centre + Vec2(circle.radius, 0);
    Geometry::ProjectPtOnCir(circle.centre.data(), circle.radius, point.data(), foot.data());
    return foot;
}

Vec2 FootOn(const EllipseLocus& ellipse, Vec2 point)
{
    // Uses radiusB because that is the radius along the angle; with radiusA the start would lie
    // off the ellipse.
    Vec2 foot = ellipse.centre + ellipse.radiusB * UnitVector(ellipse.angle);
    Geometry::ProjectPtOnEll(ellipse.centre.data(), ellipse.angle, ellipse.radiusA, ellipse.radiusB, point.data(),
                             foot.data());
    return foot;
}

// The hyperbola has the same fields as the ellipse, and only its separate type selects this
// overload.
Vec2 FootOn(const HyperbolaLocus& hyperbola, Vec2 point)
{
    Vec2 foot = hyperbola.centre + hyperbola.radiusA * UnitVector(hyperbola.angle);
    Geometry::ProjectPtOnHyp(hyperbola.centre.data(), hyperbola.angle, hyperbola.radiusA, hyperbola.radiusB,
                             point.data(), foot.data());
    return foot;
}

Vec2 FootOn(const ParabolaLocus& parabola, Vec2 point)
{
    Vec2 foot = parabola.apex;
    Geometry::ProjectPtOnPar(parabola.apex.data(), parabola.focus.data(), point.data(), foot.data());
    return foot;
}

HRESULT ReadLine(const ZUKSktBaseDirectionConstraint& candidate, LineLocus& line)
{
    const HRESULT result = candidate.GetLineData(line.origin.data(), line.dir.data());
    // Limits are asked for only after the line itself gave S_OK; without them the line stays
    // endless.
    if (std::array<double, 2> range{}; result == S_OK && candidate.GetLimits(range.data()) == S_OK)
        line.range = range;
    return result;
}

} // namespace

HRESULT ReadLocus(const ZUKSktConstraint& candidate, Locus& locus)
{
    const auto* direction = ZUKSysDynamicCast<ZUKSktBaseDirectionConstraint>(&candidate);
    // The caller's locus is left as it was in this case.
    if (!direction)
        return E_FAIL;

    // Any success ends the search, S_FALSE included, so a caller must compare with S_OK to know
    // that there is a locus now.
    if (const HRESULT result = ReadLine(*direction, locus.emplace<LineLocus>()); SUCCEEDED(result))
        return result;
    // Each emplace destroys the alternative tried before, so values from a failed query do not
    // linger, and references to it must not be used any more.
    auto& circle = locus.emplace<Circle2>();
    if (const HRESULT result = direction->GetCircleData(circle.centre.data(), &circle.radius); SUCCEEDED(result))
        return result;
    auto& ellipse = locus.emplace<EllipseLocus>();
    if (const HRESULT result =
            direction->GetEllipseData(ellipse.centre.data(), &ellipse.angle, &ellipse.radiusA, &ellipse.radiusB);
        SUCCEEDED(result))
        return result;
    auto& parabola = locus.emplace<ParabolaLocus>();
    if (const HRESULT result = direction->GetParabolaData(parabola.apex.data(), parabola.focus.data());
        SUCCEEDED(result))
        return result;
    auto& hyperbola = locus.emplace<HyperbolaLocus>();
    if (const HRESULT result = direction->GetHyperbolaData(hyperbola.centre.data(), &hyperbola.angle,
                                                           &hyperbola.radiusA, &hyperbola.radiusB);
        SUCCEEDED(result))
        return result;

    // The last resort, so its answer is returned even when it is a failure.
    const auto curve = ZUKAsk<QVDCurve2D>(&ZUKSktBaseDirectionConstraint::GetGeometry, direction);
    locus.emplace<CurveLocus>(curve);
    return curve.result;
}

HRESULT Project(const Locus& locus, Vec2 point, Vec2& foot)
{
    const auto project = [&](const auto& shape)
    {
        // Decided at compile time for each alternative. CurveLocus has no FootOn and takes the
        // other branch, the only one that can report a failure.
        if constexpr (requires { FootOn(shape, point); })
        {
            foot = FootOn(shape, point);
            return S_OK;
        }
        else
            return Geometry::ProjectPoint(shape, point, foot);
    };
    return std::visit(project, locus);
}

} // namespace plexor
