// Circles by constraints.
#include <ZUKSktGeometricToolbox.h>

#include "Assertions.h"
#include "geometry/ToolboxAlgebra.h"

#include <algorithm>

using namespace plexor;

namespace
{

bool IsUnit(const double v[2])
{
    return std::abs(Norm2(Vec2(v)) - 1) <= Tolerances::GetEpsg();
}

Circle2 CircleThrough(Vec2 centre, Vec2 point)
{
    return {centre, Distance(centre, point)};
}

/// The circle that passes nearer the pick point, the first on a tie. A pick on either centre says nothing.
std::optional<Circle2> NearerTo(Vec2 pick, const Circle2& first, const Circle2& second)
{
    if (Coincide(pick, first.centre) || Coincide(pick, second.centre))
        return std::nullopt;
    return first.DistanceTo(pick) > second.DistanceTo(pick) ? second : first;
}

/// The one circle left; a pick on its centre says nothing.
std::optional<Circle2> Alone(Vec2 pick, const Circle2& circle)
{
    return Coincide(pick, circle.centre) ? std::nullopt : std::optional(circle);
}

/// Writes the circle, and then judges its size.
HRESULT Deliver(const std::optional<Circle2>& circle, double centre[2], double& radius)
{
    if (!circle)
        return E_FAIL;
    Store(centre, circle->centre);
    radius = circle->radius;
    return radius >= Tolerances::GetMinRadius() && radius <= Tolerances::GetInfinite() ? S_OK : E_FAIL;
}

bool AreTangent(const Circle2& a, const Circle2& b)
{
    const double apart = Distance(a.centre, b.centre);
    return std::abs(apart - (a.radius + b.radius)) <= Tolerances::GetResolution() ||
           std::abs(apart - std::abs(a.radius - b.radius)) <= Tolerances::GetResolution();
}

/// The circles through a point that touch a line which does not hold it.
class CirclesOnLine
{
public:
    CirclesOnLine(const Line2& line, Vec2 point)
        : height(line.DistanceTo(point)),
          along{line.Foot(point), line.dir},
          up(line.SignedDistanceTo(point) < 0 ? -Perpendicular(line.dir) : Perpendicular(line.dir))
    {
    }

    /// The one that touches at that parameter of `along`.
    Circle2 TouchingAt(double parameter) const
    {
        const double radius = (Square(parameter) / height + height) / 2;
        return {along.At(parameter) + radius * up, radius};
    }

    std::optional<Circle2> Choose(const QuadraticRoots& contacts, Vec2 pick) const
    {
        return NearerTo(pick, TouchingAt(contacts.plus), TouchingAt(contacts.minus));
    }

    double height;
    Line2 along; ///< the line, from the point's foot
    Vec2 up;     ///< its normal towards the point
};

/// Of the circles through a and b, the one that touches `other`. Their centres lie on the bisector of the chord.
std::optional<Circle2> ThroughChordTouching(const Circle2& other, Vec2 a, Vec2 b, Vec2 pick)
{
    const double chord = Distance(a, b);
    const Vec2 along = (b - a) / chord;
    const Line2 bisector{Midpoint(a, b), Perpendicular(along)};
    const auto circleAt = [&](double t) { return CircleThrough(bisector.At(t), a); };

    // Tangency is  4 lead t^2 - 4 e cy t + constant = 0.
    const double cy = Cross(along, other.centre - a);
    const double lead = Square(cy) - Square(other.radius);
    const double e = Dot(other.centre - a, along) * Dot(other.centre - b, along) + lead;
    const double constant = (e - other.radius * chord) * (e + other.radius * chord);
    // Only a line that touches exactly makes the equation linear: when it nearly touches, one root runs far out, and
    // the other must still be found in full, which the cancellation-free roots below do.
    if (lead == 0)
        return e * cy != 0 ? std::optional(circleAt(constant / (4 * e * cy))) : std::nullopt;

    // The discriminant has the sign of the product of the two points' powers: they must lie on the same side.
    const auto power = [&other](Vec2 point) { return Distance2(point, other.centre) - Square(other.radius); };
    const double discriminant = Square(other.radius) * power(a) * power(b) / (4 * Square(lead));
    if (discriminant < 0 && other.DistanceTo(a) > Tolerances::GetResolution())
        return std::nullopt;
    const QuadraticRoots roots = SolveQuadratic(1, -e * cy / (2 * lead), constant / (4 * lead), discriminant);
    const Circle2 first = circleAt(roots.minus);
    const Circle2 second = circleAt(roots.plus);
    // When the chord's line nearly touches, the far root's circle runs along the chord and can pass nearer the pick
    // than the one true answer; a circle larger than any the sketch holds is no answer.
    const auto fits = [](const Circle2& circle) { return circle.radius <= Tolerances::GetInfinite(); };
    if (fits(first) != fits(second))
        return Alone(pick, fits(first) ? first : second);
    return NearerTo(pick, first, second);
}

} // namespace

HRESULT ZUKSktGeometricToolbox::CircleFrom2PtsAndTgt(const double p[2], const double tangent[2], const double q[2],
                                                     double centre[2], double& radius)
{
    if (!p || !tangent || !q || !centre)
        return AssertOnPointer();

    const Vec2 chord = Vec2(q) - Vec2(p);
    const double offset = Cross(Vec2(tangent), chord);
    if (!(std::abs(offset) >= Tolerances::GetAngle()))
        return E_FAIL;

    const Vec2 toCentre = Perpendicular(Vec2(tangent)) * (Norm2(chord) / (2 * offset));
    Store(centre, Vec2(p) + toCentre);
    radius = Norm(toCentre);
    return S_OK;
}

HRESULT ZUKSktGeometricToolbox::CircleFromLnAnd2Pts(const double origin[2], const double dir[2], const double a[2],
                                                    const double b[2], const double pick[2], double centre[2],
                                                    double& radius)
{
    if (!origin || !dir || !a || !b || !pick || !centre)
        return AssertOnPointer();
    if (Coincide(Vec2(a), Vec2(pick)) || Coincide(Vec2(b), Vec2(pick)) || !IsUnit(dir))
        return S_FALSE;

    const CirclesOnLine circles({Vec2(origin), Vec2(dir)}, Vec2(a));
    const double heightA = circles.height;
    const double heightB = Dot(Vec2(b) - circles.along.origin, circles.up);
    const double shift = circles.along.ParameterOf(Vec2(b));
    if (heightA <= Tolerances::GetResolution())
        return CircleFrom2PtsAndTgt(a, dir, b, centre, radius);
    if (std::abs(heightB) < Tolerances::GetResolution())
        return CircleFrom2PtsAndTgt(b, dir, a, centre, radius);
    if (std::abs(heightB - heightA) < Tolerances::GetResolution())
        return Deliver(circles.TouchingAt(shift / 2), centre, radius);
    if (heightB < 0)
        return E_FAIL; // the line runs between the points

    const QuadraticRoots contacts =
        SolveQuadratic((heightB - heightA) / (heightA * heightB), shift / heightB,
                       heightA - heightB - Square(shift) / heightB, Norm2(Vec2(b) - Vec2(a)) / (heightA * heightB));
    return Deliver(circles.Choose(contacts, Vec2(pick)), centre, radius);
}

HRESULT ZUKSktGeometricToolbox::CircleTgtToCirAnd2Pts(const double otherCentre[2], double otherRadius,
                                                      const double a[2], const double b[2], const double pick[2],
                                                      double centre[2], double& radius)
{
    if (!otherCentre || !a || !b || !pick || !centre)
        return AssertOnPointer();
    if (Coincide(Vec2(a), Vec2(b)) || Coincide(Vec2(a), Vec2(pick)) || Coincide(Vec2(b), Vec2(pick)))
        return S_FALSE;

    const double reach2 = Distance2(b, otherCentre);
    const double radius2 = Square(otherRadius);
    if (std::abs(reach2 - radius2) < std::sqrt(reach2 + radius2) * Tolerances::GetResolution2())
        return S_FALSE;

    const Circle2 other{Vec2(otherCentre), otherRadius};
    const auto circle = ThroughChordTouching(other, Vec2(a), Vec2(b), Vec2(pick));
    return circle && AreTangent(*circle, other) ? Deliver(circle, centre, radius) : E_FAIL;
}

HRESULT ZUKSktGeometricToolbox::CircleTgtToCirAndFromPtAndTgt(const double otherCentre[2], double otherRadius,
                                                              const double p[2], const double tangent[2],
                                                              const double pick[2], double centre[2], double& radius)
{
    if (!otherCentre || !p || !tangent || !pick || !centre)
        return AssertOnPointer();
    if (!IsUnit(tangent))
        return S_FALSE;

    const Vec2 toOther = Vec2(otherCentre) - Vec2(p);
    const double side = Cross(toOther, Vec2(tangent));
    const double height = std::abs(side);
    const Line2 normal{Vec2(p), side < 0 ? Perpendicular(Vec2(tangent)) : -Perpendicular(Vec2(tangent))};
    const auto circleAt = [&normal](double reach) { return Circle2{normal.At(reach), std::abs(reach)}; };
    if (std::abs(height - otherRadius) < Tolerances::GetResolution()) // the tangent line itself is one solution
        return Deliver(circleAt(Square(Dot(toOther, Vec2(tangent))) / (4 * otherRadius)), centre, radius);

    const double power = Norm2(toOther) - Square(otherRadius);
    const double signedRadius = power < 0 ? -otherRadius : otherRadius;
    return Deliver(NearerTo(Vec2(pick), circleAt(power / (2 * (height + signedRadius))),
                            circleAt(power / (2 * (height - signedRadius)))),
                   centre, radius);
}

HRESULT ZUKSktGeometricToolbox::CircleTgtToLnAndFromPtAndTgt(const double origin[2], const double dir[2],
                                                             const double p[2], const double tangent[2],
                                                             const double pick[2], double centre[2], double& radius)
{
    if (!origin || !dir || !p || !tangent || !pick || !centre)
        return AssertOnPointer();
    if (!IsUnit(dir) || !IsUnit(tangent))
        return S_FALSE;

    const CirclesOnLine circles({Vec2(origin), Vec2(dir)}, Vec2(p));
    if (circles.height <= Tolerances::GetResolution())
        return CircleFrom2PtsAndTgt(p, tangent, pick, centre, radius);
    if (ArePerpendicular(Vec2(tangent), circles.up))
        return Deliver(circles.TouchingAt(0), centre, radius);

    const double run = circles.height * Dot(Vec2(tangent), Vec2(dir)) / Dot(Vec2(tangent), circles.up);
    const double height2 = Square(circles.height);
    return Deliver(circles.Choose(SolveQuadratic(1, run, -height2, Square(run) + height2), Vec2(pick)), centre, radius);
}

HRESULT ZUKSktGeometricToolbox::CircleFromTwoPtsAndRadius(const double p1[2], const double p2[2], double radius,
                                                          double centre1[2], double centre2[2])
{
    if (!p1 || !p2 || !centre1 || !centre2)
        return AssertOnPointer();
    const auto along = DirectionBetween(Vec2(p1), Vec2(p2));
    if (!along)
        return S_FALSE;

    const Vec2 middle = Midpoint(Vec2(p1), Vec2(p2));
    const double height2 = Square(radius) - Norm2(Vec2(p1) - middle);
    if (!(height2 > 0))
        return E_FAIL;

    const Vec2 left = std::sqrt(height2) * Perpendicular(*along);
    Store(centre1, middle - left);
    Store(centre2, middle + left);
    return S_OK;
}

HRESULT ZUKSktGeometricToolbox::ThreePtsCircle(const double p1[2], const double p2[2], const double p3[2],
                                               double* centre, double* radius)
{
    if (!p1 || !p2 || !p3)
        return AssertOnPointer();
    const auto first = DirectionBetween(Vec2(p1), Vec2(p2));
    const auto second = DirectionBetween(Vec2(p2), Vec2(p3));
    if (!first || !second || !(std::abs(Cross(*first, *second)) > Tolerances::GetAngle()))
        return S_FALSE;

    // Where the bisector of the first chord meets that of the second.
    const Line2 bisector{Midpoint(Vec2(p1), Vec2(p2)), Perpendicular(*first)};
    const double parameter = Dot(Vec2(p3) - Vec2(p1), *second) / (2 * Cross(*first, *second));
    const Circle2 circle = CircleThrough(bisector.At(parameter), Vec2(p1));
    Store(centre, circle.centre);
    if (radius && !(circle.radius > Tolerances::GetMinRadius() && circle.radius < Tolerances::GetInfinite()))
        return S_FALSE;
    Store(radius, circle.radius);
    return S_OK;
}
