/*
 * Builds candidates that make a circle, ellipse, hyperbola or parabola being drawn touch a model
 * element, or a circle pass through a model point. Each builder packs its arguments into a
 * `CandidateRequest`, whose `Check` reads the present conic into the builder's locals before
 * anything uses them. It then solves for the one size or position that is free, keeps the rest of
 * the conic, and gives the candidate on an access of its own. A case without a solution answers
 * `S_FALSE`; a model element that cannot be read passes on its own result code.
 */
#include "constraints/ConicConstraints.h"
#include "constraints/ZUKSktCircularConstraint.h"
#include "constraints/queries/CandidateRequest.h"

using namespace plexor;

namespace
{

using Kind = ZUKSktConstraintType;

// The limit itself is refused too, so a circle or ellipse never shrinks to the minimum radius.
std::optional<double> IfLargeEnough(double radius)
{
    return radius > Tolerances::GetMinRadius() ? std::optional(radius) : std::nullopt;
}

/// `S_FALSE` when there is no radius.
HRESULT GiveCircle(const CandidateRequest& request, Vec2 centre, const std::optional<double>& radius)
{
    // The pointer is projected on the new circle, not on the one being drawn, so the position lies
    // on the candidate's locus.
    const auto position = radius ? FootOn(Circle2{centre, *radius}, request.Pointer()) : std::nullopt;
    return position ? request.Give<ZUKSktCircularConstraint>(*position, centre.data(), *radius) : S_FALSE;
}

/// Of the two radii with which the circle touches the other one, that on the side of its present radius.
std::optional<double> TangentRadius(const Circle2& circle, const Circle2& other)
{
    const double resolution = Tolerances::GetResolution();
    const double apart = Distance(circle.centre, other.centre);
    // Circles about the same centre have no single point of contact, whatever the radius.
    if (!(apart > resolution))
        return std::nullopt;
    // Centre inside the other circle: with `apart` 3 and other radius 10 the choices are 7,
    // touching from within, and 13, enclosing it. A present radius of 8 gives 7. The resolution
    // margin here and below keeps the difference from becoming a vanishing radius.
    if (apart < other.radius - resolution)
        return circle.radius < other.radius ? other.radius - apart : other.radius + apart;
    // Centre outside: with `apart` 15 and other radius 10 the choices are 5 and 25, and a present
    // radius above 15 takes 25.
    if (apart > other.radius + resolution)
        return apart < circle.radius ? apart + other.radius : apart - other.radius;
    // Centre on the other circle: the smaller solution is zero, so only the enclosing circle of
    // twice the radius is left, and only if the present one is already larger than the other.
    return circle.radius > other.radius ? std::optional(2 * other.radius) : std::nullopt;
}

HRESULT BuildTangentCircle(const CandidateRequest& request, const Circle2& circle)
{
    // Only a parent that is no line goes on to be read as a circle. A line that fails to read
    // returns its own code.
    if (const auto line = ReadLine(request.parent); !line.IsOfAnotherKind())
        return line ? GiveCircle(request, circle.centre, IfLargeEnough(line->DistanceTo(circle.centre))) : line.result;
    const auto other = ReadCircle(request.parent);
    return other ? GiveCircle(request, circle.centre, TangentRadius(circle, *other)) : other.result;
}

/// The model line of a request on a conic, which takes only tangencies.
template <class Read>
Reading<Line2> ReadTangentLine(const CandidateRequest& request, Read readAccess)
{
    // The check must come first, because it also fills the caller's conic data through
    // `readAccess`. The callers can therefore rely on that data as soon as the returned line is
    // valid.
    if (const HRESULT result = request.Check(readAccess); result != S_OK)
        return {{}, result};
    return request.kind == Kind::Tangent ? ReadLine(request.parent) : Reading<Line2>{{}, S_FALSE};
}

/// A line in the frame of a conic, whose axis is x.
struct LocalLine : Line2
{
    // The origin is moved and turned, the direction only turned, since a shift does not change it.
    LocalLine(const Line2& line, Vec2 centre, double angle)
        : Line2{Rotated(line.origin - centre, -angle), Rotated(line.dir, -angle)}
    {
    }

    // Has to be ruled out before `Slope` or `Intercept` is used, as both divide by `dir.x()`.
    bool IsAcrossAxis() const { return std::abs(dir.x()) < Tolerances::GetEpsilonWithScale(); }
    double Slope() const { return dir.y() / dir.x(); }
    double Intercept() const { return origin.y() - Slope() * origin.x(); }
};

/// The line y = m x + q touches the ellipse when q^2 = a^2 m^2 + b^2.
std::optional<double> TangentMinorRadius(const LocalLine& line, double minor, double major)
{
    if (line.IsAcrossAxis())
    {
        // A line across the axis touches at the end of the major axis or not at all. The minor
        // radius has no influence on that, so the present one is kept.
        const bool touches = std::abs(std::abs(line.origin.x()) - major) < Tolerances::GetResolution();
        return touches ? IfLargeEnough(minor) : std::nullopt;
    }
    // Solved for b: with a = 4, m = 1 and q = 5 this is 25 - 16 = 9, so the minor radius is 3.
    // Zero or less means that the line meets the axis no farther out than the major radius, and no
    // minor radius makes it a tangent.
    const double squared = Square(line.Intercept()) - Square(major * line.Slope());
    return squared > 0 ? IfLargeEnough(std::sqrt(squared)) : std::nullopt;
}

/// The line y = m x + q touches the hyperbola when q^2 = a^2 m^2 - b^2, where a^2 + b^2 is the focal distance squared.
std::optional<double> TangentSemiAxis(const LocalLine& line, double focal)
{
    // Such a line touches only at the apex, so its x is the semi-axis. It must lie between the
    // centre and the focus; a negative x fails the minimum radius.
    if (line.IsAcrossAxis())
        return line.origin.x() < focal ? IfLargeEnough(line.origin.x()) : std::nullopt;

    // Putting b^2 = f^2 - a^2 into the condition gives a^2 = (f^2 + q^2) / (m^2 + 1). With f = 5,
    // m = 1.25 and q = 4 that is 41 / 2.5625 = 16, so a = 4. The bound below the focal distance
    // keeps the other semi-axis real.
    const double a = std::sqrt((Square(focal) + Square(line.Intercept())) / (Square(line.Slope()) + 1));
    return a > Tolerances::GetEpsilonWithScale() && a < focal ? std::optional(a) : std::nullopt;
}

} // namespace

HRESULT ZUKSketchingElementToolbox::GetCstOnCircleAccess(ZUKISketchingElement& element, int access,
                                                         ZUKSktConstraintType kind, const double pos[2], IUnknown* p1,
                                                         IUnknown*, ZUKSktConstraint** out)
{
    const CandidateRequest request{element, access, kind, pos, p1, out};
    Circle2 circle;
    const HRESULT result =
        request.Check([&] { return element.GetCircleData(access, pos, circle.centre.data(), &circle.radius); });
    if (result != S_OK)
        return result;
    if (kind == Kind::Tangent)
        return BuildTangentCircle(request, circle);
    if (kind != Kind::OnSupport)
        return S_FALSE;

    // The circle keeps its centre and takes the point's distance as radius.
    const auto point = ReadPoint(p1);
    return point ? GiveCircle(request, circle.centre, IfLargeEnough(Distance(*point, circle.centre))) : point.result;
}

HRESULT ZUKSketchingElementToolbox::GetCstOnEllipseAccess(ZUKISketchingElement& element, int access,
                                                          ZUKSktConstraintType kind, const double pos[2], IUnknown* p1,
                                                          IUnknown*, ZUKSktConstraint** out)
{
    const CandidateRequest request{element, access, kind, pos, p1, out};
    Vec2 centre;
    double angle = 0;
    double minor = 0;
    double major = 0;
    const auto line = ReadTangentLine(
        request, [&] { return element.GetEllipseData(access, pos, centre.data(), &angle, &minor, &major); });
    if (!line)
        return line.result;

    const auto radius = TangentMinorRadius({*line, centre, angle}, minor, major);
    Vec2 position;
    // The radius is tested first because the projection dereferences it. Centre, angle and major
    // radius stay as they were read.
    if (!radius || Geometry::ProjectPtOnEll(centre.data(), angle, *radius, major, pos, position.data()) != S_OK)
        return S_FALSE;
    return request.Give<ZUKSktEllipticConstraint>(position, centre.data(), angle, *radius, major);
}

HRESULT ZUKSketchingElementToolbox::GetCstOnHyperbolaAccess(ZUKISketchingElement& element, int access,
                                                            ZUKSktConstraintType kind, const double pos[2],
                                                            IUnknown* p1, IUnknown*, ZUKSktConstraint** out)
{
    const CandidateRequest request{element, access, kind, pos, p1, out};
    Vec2 centre;
    double angle = 0;
    double a = 0;
    double b = 0;
    const auto line =
        ReadTangentLine(request, [&] { return element.GetHyperbolaData(access, pos, centre.data(), &angle, &a, &b); });
    if (!line)
        return line.result;

    // The focal distance is held fixed, so the foci stay in place while both semi-axes change.
    const double focal = std::hypot(a, b);
    const auto semiAxis = TangentSemiAxis({*line, centre, angle}, focal);
    if (!semiAxis)
        return S_FALSE;
    // The candidate's position is the apex on the positive side of the axis, not the pointer's
    // projection as for the other conics.
    const Vec2 apex = centre + *semiAxis * UnitVector(angle);
    return request.Give<ZUKSktHyperbolicConstraint>(apex, centre.data(), angle, *semiAxis,
                                                    std::sqrt(Square(focal) - Square(*semiAxis)));
}

HRESULT ZUKSketchingElementToolbox::GetCstOnParabolaAccess(ZUKISketchingElement& element, int access,
                                                           ZUKSktConstraintType kind, const double pos[2], IUnknown* p1,
                                                           IUnknown*, ZUKSktConstraint** out)
{
    const CandidateRequest request{element, access, kind, pos, p1, out};
    Vec2 apex;
    Vec2 focus;
    const auto line =
        ReadTangentLine(request, [&] { return element.GetParabolaData(access, pos, apex.data(), focus.data()); });
    if (!line)
        return line.result;

    // The apexes of the tangent parabolas lie on the circle whose diameter joins the focus to its foot on the line.
    const Circle2 apexes{Midpoint(focus, line->Foot(focus)), line->DistanceTo(focus) / 2};
    // Focus and tangent line leave a whole family of parabolas, and the pointer picks one by its
    // foot on this circle. A focus on the line shrinks the circle to nothing and gives no
    // candidate.
    const auto position = IfLargeEnough(apexes.radius) ? FootOn(apexes, request.Pointer()) : std::nullopt;
    return position ? request.Give<ZUKSktParabolicConstraint>(*position, position->data(), focus.data()) : S_FALSE;
}
