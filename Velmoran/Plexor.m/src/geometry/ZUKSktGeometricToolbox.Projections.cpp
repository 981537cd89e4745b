// Nearest points on circles and conics.
#include <ZUKSktGeometricToolbox.h>

#include "Assertions.h"
#include "geometry/ToolboxAlgebra.h"

#include <algorithm>

using namespace plexor;

namespace
{

/// The nearest point of x^2/major^2 + y^2/minor^2 = 1 to a point of the first quadrant.
Vec2 NearestOnEllipseQuadrant(double major, double minor, Vec2 point)
{
    const double u = major * point.x();
    const double v = minor * point.y();
    const double focal2 = (major - minor) * (major + minor);
    if (v <= 1e-100 * std::max(focal2, 1.0)) // on the major axis
    {
        const double cosine = u < focal2 ? u / focal2 : 1;
        return {major * cosine, minor * std::sqrt((1 - cosine) * (1 + cosine))};
    }

    // The foot is (major, minor) times the vector `unit`, for the one s > 0 at which that has length 1. The
    // reciprocal of its length is nearly linear in s and concave, so Newton's method climbs to it without overshoot.
    double s = std::max(v, u - focal2);
    Vec2 unit;
    for (int step = 0; step < 100; ++step)
    {
        unit = {u / (s + focal2), v / s};
        const double slope = Square(unit.x()) / (s + focal2) + Square(unit.y()) / s;
        const double excess = Norm(unit) - 1;
        if (!(excess > 4e-16))
            break;
        s += excess * Norm2(unit) / slope;
    }
    return {major * unit.x(), minor * unit.y()};
}

/// Newton's method on u^4 + a u^3 + c u - 1, for as long as it helps: the closed form loses digits when the
/// roots differ much in size.
double PolishRoot(double u, double a, double c)
{
    const auto value = [a, c](double x) { return ((x + a) * x * x + c) * x - 1; };
    for (int step = 0; step < 8; ++step)
    {
        const double correction = value(u) / ((4 * u + 3 * a) * u * u + c);
        if (!(std::abs(value(u - correction)) < std::abs(value(u))))
            break;
        u -= correction;
        if (std::abs(correction) < 1e-9 * std::abs(u))
            break;
    }
    return u;
}

/// Keeps the nearest of the feet that it is offered.
class NearestFoot
{
public:
    NearestFoot(const ConicFrame& frame, const double point[2]) : _Frame(frame), _Point(frame.ToLocal(Vec2(point))) {}

    Vec2 LocalPoint() const { return _Point; }

    void Offer(Vec2 foot)
    {
        if (Distance2(foot, _Point) < (_Best ? Distance2(*_Best, _Point) : ZUKMathInfinite))
            _Best = foot;
    }

    HRESULT Deliver(double out[2]) const
    {
        if (!_Best)
            return S_FALSE;
        Store(out, _Frame.ToSketch(*_Best));
        return S_OK;
    }

private:
    ConicFrame _Frame;
    Vec2 _Point;
    std::optional<Vec2> _Best;
};

} // namespace

HRESULT ZUKSktGeometricToolbox::ProjectPtOnCir(const double centre[2], double radius, const double point[2],
                                               double out[2])
{
    if (!centre || !point || !out)
        return AssertOnPointer();
    const auto outwards = DirectionBetween(Vec2(centre), Vec2(point));
    if (!outwards)
        return S_FALSE;

    Store(out, Vec2(centre) + radius * *outwards);
    return S_OK;
}

HRESULT ZUKSktGeometricToolbox::ProjectPtOnEll(const double centre[2], double angle, double r1, double r2,
                                               const double point[2], double out[2])
{
    if (!centre || !point || !out)
        return AssertOnPointer();

    const ConicFrame frame(centre, angle);
    const Vec2 local = frame.ToLocal(Vec2(point));
    const auto majorFirst = [r1, r2](Vec2 v) { return r2 >= r1 ? v : Vec2(v.y(), v.x()); };
    const Vec2 foot = majorFirst(NearestOnEllipseQuadrant(std::max(r1, r2), std::min(r1, r2),
                                                          majorFirst({std::abs(local.x()), std::abs(local.y())})));
    Store(out, frame.ToSketch({local.x() < 0 ? -foot.x() : foot.x(), local.y() < 0 ? -foot.y() : foot.y()}));
    return S_OK;
}

HRESULT ZUKSktGeometricToolbox::ProjectPtOnHyp(const double centre[2], double angle, double r1, double r2,
                                               const double point[2], double out[2])
{
    if (!centre || !point || !out)
        return AssertOnPointer();

    // The feet are at (r1 cosh s, r2 sinh s), where u = exp(s) solves a quartic.
    NearestFoot nearest(ConicFrame(centre, angle), point);
    const Vec2 p = nearest.LocalPoint();
    const double focal2 = r1 * r1 + r2 * r2;
    const double cubic = -2 * (r1 * p.x() + r2 * p.y()) / focal2;
    const double linear = 2 * (r1 * p.x() - r2 * p.y()) / focal2;
    double roots[4] = {};
    for (const double root : std::span(roots, MathEquation4(roots, cubic, 0, linear, -1)))
    {
        if (const double u = PolishRoot(root, cubic, linear); u > Tolerances::GetEpsilon())
            nearest.Offer({r1 * (u + 1 / u) / 2, r2 * (u - 1 / u) / 2});
    }
    return nearest.Deliver(out);
}

HRESULT ZUKSktGeometricToolbox::ProjectPtOnPar(const double apex[2], const double focus[2], const double point[2],
                                               double out[2])
{
    if (!apex || !focus || !point || !out)
        return AssertOnPointer();
    const auto parabola = FramedParabola::From(apex, focus);
    if (!parabola)
        return S_FALSE;

    NearestFoot nearest(parabola->frame, point);
    const Vec2 p = nearest.LocalPoint();
    const double focal = parabola->focal;
    double roots[3] = {};
    const int count = MathEquation3(roots, 0, 4 * focal * (2 * focal - p.y()), -8 * Square(focal) * p.x());
    for (const double x : std::span(roots, count))
        nearest.Offer(parabola->At(x));
    return nearest.Deliver(out);
}
