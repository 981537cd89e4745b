// Intersections with circles and conics, and how far a line is from touching a conic.
#include <ZUKSktGeometricToolbox.h>

#include "Assertions.h"
#include "geometry/ToolboxAlgebra.h"

#include <algorithm>

using namespace plexor;

namespace
{

/// None, one or two solutions.
template <class T>
class UpToTwo
{
public:
    UpToTwo() = default;
    UpToTwo(std::initializer_list<T> items)
    {
        for (const T& item : items)
            Add(item);
    }

    // The index is not checked, so callers must keep to two items. The loops here add at most one
    // item for each root of another UpToTwo.
    void Add(const T& item) { _Items[_Count++] = item; }
    int Count() const { return _Count; }
    const T* begin() const { return _Items; }
    const T* end() const { return _Items + _Count; }

private:
    T _Items[2] = {};
    int _Count = 0;
};

using Roots = UpToTwo<double>;
using Points = UpToTwo<Vec2>;

// Writes the points one after the other, the first to out[0] and out[1], the second to out[2] and
// out[3]. Without points, `out` is left alone and the answer is S_FALSE.
HRESULT Deliver(const Points& points, int& nb, double out[4])
{
    nb = points.Count();
    for (const Vec2& point : points)
        Store(std::exchange(out, out + 2), point);
    return nb > 0 ? S_OK : S_FALSE;
}

Points ToSketch(const ConicFrame& frame, const Line2& localLine, const Roots& roots)
{
    Points points;
    for (const double root : roots)
        points.Add(frame.ToSketch(localLine.At(root)));
    return points;
}

/// The roots of a t^2 + 2 h t + c, which count as one when they are within the resolution of each other.
Roots SolveWithinResolution(double a, double h, double c, double discriminant)
{
    // The roots lie 2 sqrt(discriminant) / |a| apart, so they are within the resolution when the
    // discriminant is at most this band. A discriminant as far below zero still counts as a
    // contact. Callers pass h^2 - a c in a factored form, which loses fewer digits than the plain
    // difference.
    const double band = Square(Tolerances::GetResolution() * a / 2);
    if (!(discriminant >= -band) || a == 0)
        return {};
    if (discriminant <= band)
        return {-h / a};
    const QuadraticRoots roots = SolveQuadratic(a, h, c, discriminant);
    return {roots.plus, roots.minus};
}

/// The root of larger magnitude comes first.
Roots CutCircle(const Line2& line, const Circle2& circle)
{
    const double foot = line.ParameterOf(circle.centre);
    // Negative when the line cuts the circle. Within the band on either side of zero the line
    // counts as touching, with the centre's foot as the contact.
    const double gap = line.DistanceTo(circle.centre) - circle.radius;
    const double band = Tolerances::GetResolution() * circle.radius;
    if (!(gap <= band))
        return {};
    if (gap >= -band)
        return {foot};

    // This is radius^2 - distance^2, factored to keep digits when the line nearly touches. With
    // radius 5 and distance 3, gap is -2 and the half chord is sqrt(8 * 2) = 4.
    const double halfChord = std::sqrt(std::max(0.0, (2 * circle.radius + gap) * -gap));
    // Adding the half chord on the side away from zero avoids cancellation. The nearer root then
    // follows from the product of both, which is the squared distance from origin to centre less
    // radius^2. With foot 6, radius 5 and distance 3, far is 10 and the other (45 - 25) / 10 = 2.
    const double far = foot <= 0 ? foot - halfChord : foot + halfChord;
    // Too small to divide by. The roots add up to 2 * foot, which gives the second once the first
    // is taken as 0.
    if (std::abs(far) < Tolerances::GetResolution())
        return {0, 2 * foot};
    return {far, (Distance2(line.origin, circle.centre) - Square(circle.radius)) / far};
}

/// The line in the conic's frame, starting at the centre's foot, so that a far origin costs no digits.
Line2 CentredLine(const ConicFrame& frame, const double origin[2], const double dir[2])
{
    // Moving the origin to the foot makes it perpendicular to the direction. The short
    // discriminants for ellipse and hyperbola need that, and DistanceLnEll reads the length of the
    // origin as the distance from the centre.
    const Line2 line = frame.ToLocal(Line2{Vec2(origin), Vec2(dir)});
    return {line.Foot({}), line.dir};
}

/// The square of how far the ellipse reaches from its centre, across that direction.
double EllipseReach2(Vec2 dir, double r1, double r2)
{
    // r1 is the half axis along local y and r2 the one along local x. With r1 = 1, r2 = 3 and a
    // horizontal direction the result is 1, the squared height of the ellipse.
    return Square(dir.x() * r1) + Square(dir.y() * r2);
}

/// Where a centred line meets either branch of x^2/a^2 - y^2/b^2 = 1.
Roots CutHyperbola(const Line2& line, double a, double b)
{
    // Putting origin + t dir into the equation gives lead t^2 + 2 half t + constant. The lead
    // vanishes when the direction is parallel to an asymptote, and its threshold grows with the
    // axes because the lead does.
    const auto form = [a, b](Vec2 u, Vec2 v) { return b * b * u.x() * v.x() - a * a * u.y() * v.y(); };
    const double lead = form(line.dir, line.dir);
    const double half = form(line.origin, line.dir);
    const double constant = form(line.origin, line.origin) - Square(a * b);
    if (std::abs(lead) > Tolerances::GetEpsilon() * (a * a + b * b))
        return SolveWithinResolution(lead, half, constant, Square(a * b) * (lead + Norm2(line.origin)));

    // Parallel to an asymptote: one crossing, unless it is the asymptote.
    return Norm(line.origin) > Tolerances::GetResolution() && half != 0 ? Roots{-constant / (2 * half)} : Roots{};
}

/// The point of the circle in the direction of `target`.
Vec2 Towards(const Circle2& circle, Vec2 target)
{
    // The target must differ from the centre, or there is no direction to normalize.
    // IntersectCirCir turns concentric circles away before it calls this.
    return circle.centre + circle.radius * Normalized(target - circle.centre);
}

// One turn is enough for MathCosSin, whose sums and differences stay between -2 pi and 2 pi.
// Exactly 2 pi is kept and not turned into 0.
double WrapOnce(double angle)
{
    if (angle < 0)
        return angle + ZUK2PI;
    return angle > ZUK2PI ? angle - ZUK2PI : angle;
}

/// Solves a cos t + b sin t + c = 0. Answers 0 for two angles in [0, 2 pi], 1 for none, 2 for every angle.
int MathCosSin(const double& a, const double& b, const double& c, double& angle1, double& angle2)
{
    if (a == 0 && b == 0)
        return c == 0 ? 2 : 1;
    // The left side equals Norm(a, b) * cos(t - phase) + c, so the solutions lie at equal spreads
    // on both sides of the phase. For a = 0, b = 2, c = -1 the cosine is 0.5, the phase 90 degrees
    // and the spread 60, which gives 150 and 30 degrees.
    const double cosine = -c / Norm(Vec2(a, b));
    if (!(std::abs(cosine) <= 1 + Tolerances::GetEpsg()))
        return 1;

    const double phase = std::atan2(b, a);
    // The test above lets the cosine exceed 1 slightly through rounding. Without the clamp acos
    // would answer NaN.
    const double spread = std::acos(std::clamp(cosine, -1.0, 1.0));
    angle1 = WrapOnce(phase + spread);
    angle2 = WrapOnce(phase - spread);
    return 0;
}

} // namespace

HRESULT ZUKSktGeometricToolbox::IntersectLnCir(const double origin[2], const double dir[2], const double centre[2],
                                               double radius, int& nb, double out[4])
{
    return InterLnCirWithLim(origin, dir, nullptr, centre, radius, nullptr, nb, out);
}

HRESULT ZUKSktGeometricToolbox::InterLnCirWithLim(const double origin[2], const double dir[2], const double* limLn,
                                                  const double centre[2], double radius, const double* limCir, int& nb,
                                                  double out[4])
{
    if (!origin || !dir || !centre || !out)
        return AssertOnPointer();

    const Line2 line{Vec2(origin), Vec2(dir)};
    const Roots roots = CutCircle(line, {Vec2(centre), radius});
    nb = roots.Count();
    // Limits on the circle alone are refused, but just when there is something to limit: a line
    // that misses the circle still ends in S_FALSE. After the refusal nb holds the count without
    // limits.
    if (nb > 0 && !limLn && limCir)
        return E_NOTIMPL;

    Points points;
    for (const double root : roots)
    {
        if (IsParamInLimits(root, limLn))
            points.Add(line.At(root));
    }
    if (nb == 1 && points.Count() == 0)
        return S_FALSE; // a contact outside the limits stays counted
    // Replaces nb by the number of points that are left, so two crossings with one inside the
    // limits give 1.
    return Deliver(points, nb, out);
}

HRESULT ZUKSktGeometricToolbox::IntersectCirCir(const double centre1[2], double radius1, const double centre2[2],
                                                double radius2, int& nb, double out[4])
{
    if (!centre1 || !centre2 || !out)
        return AssertOnPointer();

    const Circle2 first{Vec2(centre1), radius1};
    const Circle2 second{Vec2(centre2), radius2};
    const Circle2& larger = radius1 >= radius2 ? first : second;
    const Circle2& smaller = radius1 >= radius2 ? second : first;
    const double apart = Distance(first.centre, second.centre);
    const double resolution = Tolerances::GetResolution();
    // Identical circles are marked by nb = 3 with `out` unwritten, so callers must look at nb
    // before they read points.
    if (AreSameCircle(first, second))
    {
        nb = 3;
        return S_OK;
    }
    // No contact: concentric, too far apart, or one inside the other. Radii 5 and 2 with centres 2
    // apart fall under the last, as 5 exceeds 2 + 2.
    if (!(apart > 0) || apart > radius1 + radius2 + resolution || larger.radius - resolution > smaller.radius + apart)
        return Deliver({}, nb, out);
    if (apart >= radius1 + radius2)
        return Deliver({Towards(second, first.centre)}, nb, out);
    // Touching from inside, as with radii 5 and 2 and centres 3 apart. The contact lies on the
    // larger circle, beyond the smaller one's centre.
    if (larger.radius + resolution > smaller.radius + apart)
        return Deliver({Towards(larger, smaller.centre)}, nb, out);

    // A point first.centre + radius1 * (cos t, sin t) is put into the equation of the second
    // circle, which leaves a cos t + b sin t + c = 0. For radii 5 and centres (0, 0) and (6, 0)
    // that is -60 cos t + 36 = 0, so the points are (3, 4) and (3, -4).
    const Vec2 linear = 2 * radius1 * (first.centre - second.centre);
    double angle1 = 0;
    double angle2 = 0;
    if (MathCosSin(linear.x(), linear.y(), Square(apart) + (radius1 - radius2) * (radius1 + radius2), angle1, angle2))
        return Deliver({}, nb, out);
    // Both points are written even when the angles agree; then nb alone is lowered to 1.
    Deliver({first.centre + radius1 * UnitVector(angle1), first.centre + radius1 * UnitVector(angle2)}, nb, out);
    if (std::abs(angle1 - angle2) <= Tolerances::GetAngle())
        nb = 1;
    return S_OK;
}

HRESULT ZUKSktGeometricToolbox::IntersectLnEll(const double origin[2], const double dir[2], const double centre[2],
                                               double angle, double r1, double r2, int& nb, double out[4])
{
    if (!origin || !dir || !centre || !out)
        return AssertOnPointer();
    // No point of the ellipse is farther from its centre than the larger half axis, so a distant
    // line is dismissed before the frame is set up.
    if (DistancePtLn(centre, origin, dir) > std::max(r1, r2) + Tolerances::GetResolution())
        return Deliver({}, nb, out);

    const ConicFrame frame(centre, angle);
    const Line2 line = CentredLine(frame, origin, dir);
    // r1 weighs x because it is the half axis along y: the ellipse is r1^2 x^2 + r2^2 y^2 = (r1
    // r2)^2. For r1 = 1, r2 = 3 and the local x axis as line, this leaves t^2 - 9 = 0 and the
    // crossings at 3 and -3.
    const auto form = [r1, r2](Vec2 u, Vec2 v) { return r1 * r1 * u.x() * v.x() + r2 * r2 * u.y() * v.y(); };
    const double lead = EllipseReach2(line.dir, r1, r2);
    const Roots roots =
        SolveWithinResolution(lead, form(line.origin, line.dir), form(line.origin, line.origin) - Square(r1 * r2),
                              Square(r1 * r2) * (lead - Norm2(line.origin)));
    return Deliver(ToSketch(frame, line, roots), nb, out);
}

HRESULT ZUKSktGeometricToolbox::IntersectLnHyp(const double origin[2], const double dir[2], const double centre[2],
                                               double angle, double r1, double r2, int& nb, double out[4])
{
    if (!origin || !dir || !centre || !out)
        return AssertOnPointer();

    const ConicFrame frame(centre, angle);
    const Line2 line = CentredLine(frame, origin, dir);
    Roots onBranch;
    for (const double root : CutHyperbola(line, r1, r2))
    {
        // CutHyperbola answers for both branches; the curve meant here is the one with positive
        // local x.
        if (line.At(root).x() > 0)
            onBranch.Add(root);
    }
    // Two crossings are delivered with the larger local y first, whatever the direction of the
    // line. The braces build a new Roots before the assignment, so `roots` may point into
    // onBranch.
    if (const double* roots = onBranch.begin(); onBranch.Count() == 2 && line.At(roots[0]).y() < line.At(roots[1]).y())
        onBranch = {roots[1], roots[0]};
    return Deliver(ToSketch(frame, line, onBranch), nb, out);
}

HRESULT ZUKSktGeometricToolbox::IntersectLnPar(const double origin[2], const double dir[2], const double apex[2],
                                               const double focus[2], int& nb, double out[4])
{
    if (!origin || !dir || !apex || !focus || !out)
        return AssertOnPointer();
    const auto parabola = FramedParabola::From(apex, focus);
    if (!parabola)
        return E_FAIL;

    const Line2 line = CentredLine(parabola->frame, origin, dir);
    const Vec2 o = line.origin;
    const Vec2 d = line.dir;
    // A line parallel to the axis meets the parabola once, at its own x. The quadratic below would
    // have a vanishing leading coefficient.
    if (std::abs(d.x()) <= Tolerances::GetEpsilon())
        return Deliver({parabola->frame.ToSketch(parabola->At(o.x()))}, nb, out);

    // In the frame the parabola is x^2 = 4 focal y. With focal 1 and the line y = 1 the equation
    // is t^2 - 4 = 0, which gives x = 2 and x = -2.
    const double focal = parabola->focal;
    const Roots roots =
        SolveWithinResolution(Square(d.x()), o.x() * d.x() - 2 * focal * d.y(), Square(o.x()) - 4 * focal * o.y(),
                              4 * focal * (focal * Square(d.y()) + d.x() * Cross(d, o)));
    return Deliver(ToSketch(parabola->frame, line, roots), nb, out);
}

double ZUKSktGeometricToolbox::DistanceLnEll(const double origin[2], const double dir[2], const double centre[2],
                                             double angle, double r1, double r2)
{
    if (!origin || !dir || !centre)
        return AssertAndAnswerZero();

    const Line2 line = CentredLine(ConicFrame(centre, angle), origin, dir);
    // The distance from line to centre less the reach of the ellipse towards the line. The
    // absolute value makes a cutting line answer a positive amount too, so zero means contact.
    return std::abs(Norm(line.origin) - std::sqrt(EllipseReach2(line.dir, r1, r2)));
}

double ZUKSktGeometricToolbox::DistanceLnHyp(const double origin[2], const double dir[2], const double centre[2],
                                             double angle, double r1, double r2)
{
    if (!origin || !dir || !centre)
        return AssertAndAnswerZero();

    const Line2 line = CentredLine(ConicFrame(centre, angle), origin, dir);
    if (std::abs(line.dir.y()) <= Tolerances::GetEpsilon())
        return ZUKMathInfinite;
    // At (r1 cosh s, r2 sinh s) the tangent is (r1 sinh s, r2 cosh s), which gives this ratio.
    // From 1 upwards no tangent has the line's direction, hence the infinite answer.
    const double tanh = line.dir.x() * r2 / (line.dir.y() * r1); // of the parameter where the tangent is parallel
    if (!(std::abs(tanh) < 1 - Tolerances::GetEpsilon()))
        return ZUKMathInfinite;
    // Dividing by sqrt(1 - tanh^2) multiplies by cosh. For r1 = r2 = 1 and tanh = 0.6 the point is
    // (1.25, 0.75).
    return line.DistanceTo(Vec2(r1, r2 * tanh) / std::sqrt((1 - tanh) * (1 + tanh)));
}

double ZUKSktGeometricToolbox::DistanceLnPar(const double origin[2], const double dir[2], const double apex[2],
                                             const double focus[2])
{
    if (!origin || !dir || !apex || !focus)
        return AssertAndAnswerZero();
    const auto parabola = FramedParabola::From(apex, focus);
    if (!parabola)
        return ZUKMathInfinite;

    const Line2 line = CentredLine(parabola->frame, origin, dir);
    if (std::abs(line.dir.x()) <= Tolerances::GetEpsilon())
        return ZUKMathInfinite;
    // The parabola has slope x / (2 focal), so this x is where its tangent is parallel to the
    // line. With focal 1 and a slope of 1 it is 2. A line parallel to the axis has no such tangent
    // and was answered above.
    return line.DistanceTo(parabola->At(2 * parabola->focal * line.dir.y() / line.dir.x()));
}
