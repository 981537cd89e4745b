/*
 * Checks the toolbox's line intersection, point projection and tangent distance for ellipses,
 * hyperbolas and parabolas against answers reached independently. Each conic is built from its
 * parametric and implicit equations in a local frame, and bundled with lambdas that call the
 * toolbox on the same shape placed in the plane. Random tests draw a conic, call the toolbox, then
 * judge the result by sampling the curve or by measuring how far a point is off it. Two fixed
 * tests at the end cover degenerate positions whose answers can be worked out by hand.
 */
#include "geometry/RandomGeometry.h"

#include <functional>

using namespace plexor;

namespace
{

/// A conic known by its definition, in a frame of its own, beside the toolbox's operations on it.
struct Conic
{
    Vec2 centre;
    double angle;
    double span; ///< of the parameters worth sampling, either side of 0
    std::function<Vec2(double)> localPoint;
    std::function<double(Vec2)> localDistance; ///< to first order
    std::function<HRESULT(const Line2&, int&, double*)> intersect;
    std::function<HRESULT(Vec2, Vec2&)> project;
    std::function<double(const Line2&)> gapToTangent;

    Vec2 Place(Vec2 local) const { return centre + Rotated(local, angle); }
    Vec2 At(double t) const { return Place(localPoint(t)); }
    // Undoes Place: the point is moved back to the centre and turned by the negative angle, so the
    // local formulas need no knowledge of the placement.
    double DistanceTo(Vec2 point) const { return localDistance(Rotated(point - centre, -angle)); }

    std::vector<Vec2> Samples() const
    {
        std::vector<Vec2> points;
        // Gives 121 points from -span to span. For an ellipse the first and last coincide, which
        // closes the loop, so no crossing between them is lost.
        for (int index = -60; index <= 60; ++index)
            points.push_back(At(span * index / 60));
        return points;
    }
};

/// sign x^2/a^2 + y^2/b^2 = 1 or its negative, to first order.
double CentralDistance(Vec2 p, double a, double b, double sign)
{
    // The equation's residual divided by the length of its gradient. The sign, 1 for an ellipse
    // and -1 for a hyperbola, drops out of the gradient's length. It is accurate only near the
    // curve; at the centre the gradient vanishes and the result is infinite.
    return std::abs(Square(p.x() / a) + sign * Square(p.y() / b) - 1) / (2 * Norm(Vec2(p.x() / a / a, p.y() / b / b)));
}

// Here r2 is the half axis along the angle and r1 the one across it, the reverse of Hyperbola.
// With angle 0, r1 = 30 and r2 = 50 the curve passes through (50, 0) and (0, 30).
Conic Ellipse(Vec2 c, double angle, double r1, double r2)
{
    // The lambdas capture by value because they outlive the parameters of this function.
    return {c,
            angle,
            ZUKPI,
            [=](double t) { return Vec2(r2 * std::cos(t), r1 * std::sin(t)); },
            [=](Vec2 p) { return CentralDistance(p, r2, r1, 1); },
            [=](const Line2& l, int& nb, double* out)
            { return Geometry::IntersectLnEll(l.origin.data(), l.dir.data(), c.data(), angle, r1, r2, nb, out); },
            [=](Vec2 p, Vec2& out) { return Geometry::ProjectPtOnEll(c.data(), angle, r1, r2, p.data(), out.data()); },
            [=](const Line2& l)
            { return Geometry::DistanceLnEll(l.origin.data(), l.dir.data(), c.data(), angle, r1, r2); }};
}

Conic Hyperbola(Vec2 c, double angle, double r1, double r2)
{
    // Only the branch with positive local x counts. A point with x <= 0 gets an infinite distance,
    // so a hit reported on the other branch fails the test even if it satisfies the equation.
    return {c,
            angle,
            5,
            [=](double t) { return Vec2(r1 * std::cosh(t), r2 * std::sinh(t)); },
            [=](Vec2 p) { return p.x() > 0 ? CentralDistance(p, r1, r2, -1) : ZUKMathInfinite; },
            [=](const Line2& l, int& nb, double* out)
            { return Geometry::IntersectLnHyp(l.origin.data(), l.dir.data(), c.data(), angle, r1, r2, nb, out); },
            [=](Vec2 p, Vec2& out) { return Geometry::ProjectPtOnHyp(c.data(), angle, r1, r2, p.data(), out.data()); },
            [=](const Line2& l)
            { return Geometry::DistanceLnHyp(l.origin.data(), l.dir.data(), c.data(), angle, r1, r2); }};
}

/// Opens along the angle.
Conic Parabola(Vec2 apex, double angle, double focal)
{
    // The toolbox takes a parabola as apex and focus, so the angle and focal length are turned
    // into a second point. Locally the curve is y^2 = 4 * focal * x, which (focal * t^2, 2 * focal
    // * t) satisfies.
    const Vec2 focus = apex + focal * UnitVector(angle);
    return {apex,
            angle,
            8,
            [=](double t) { return Vec2(focal * t * t, 2 * focal * t); },
            [=](Vec2 p) { return std::abs(p.y() * p.y() - 4 * focal * p.x()) / Norm(Vec2(2 * p.y(), 4 * focal)); },
            [=](const Line2& l, int& nb, double* out)
            { return Geometry::IntersectLnPar(l.origin.data(), l.dir.data(), apex.data(), focus.data(), nb, out); },
            [=](Vec2 p, Vec2& out)
            { return Geometry::ProjectPtOnPar(apex.data(), focus.data(), p.data(), out.data()); },
            [=](const Line2& l)
            { return Geometry::DistanceLnPar(l.origin.data(), l.dir.data(), apex.data(), focus.data()); }};
}

class RandomConics : public RandomGeometry
{
protected:
    Conic AnyConic()
    {
        const Vec2 centre = Point();
        const double angle = Angle();
        // Both radii are kept for LineAcross, which must therefore be called after this and for
        // the same conic. Equal radii now and then turn the ellipse into a circle.
        _R1 = Length();
        _R2 = OneIn(5) ? _R1 : Length();
        if (OneIn(3))
            return Ellipse(centre, angle, _R1, _R2);
        return OneIn(2) ? Hyperbola(centre, angle, _R1, _R2) : Parabola(centre, angle, _R1);
    }

    /// Often along an axis of the last conic, or along its asymptotes.
    Line2 LineAcross(const Conic& conic)
    {
        // A hyperbola's asymptotes have slopes of plus and minus _R2 / _R1 in its own frame, hence
        // the atan2. For the other conics this is just one more direction.
        const double turn = OneIn(5) ? std::atan2(OneIn(2) ? _R2 : -_R2, _R1) : Angle();
        return {conic.Place(Point()), UnitVector(conic.angle + turn)};
    }

private:
    double _R1 = 0;
    double _R2 = 0;
};

} // namespace

TEST_P(RandomConics, IntersectionsLieOnBothCurvesAndNoneIsMissed)
{
    for (int index = 0; index < Cases; ++index)
    {
        const Conic conic = AnyConic();
        const Line2 line = LineAcross(conic);
        // Starts at -1 so that a call which leaves the count unset fails the final comparison with
        // crossings, even when there are none.
        int nb = -1;
        double out[4] = {};
        const HRESULT result = conic.intersect(line, nb, out);
        ASSERT_EQ(result, nb > 0 ? S_OK : S_FALSE) << index;

        for (int hit = 0; hit < nb; ++hit)
        {
            const Vec2 point(out + 2 * hit);
            // Hits can lie very far out when the line nearly follows an asymptote or a parabola's
            // axis, so the allowance grows with the distance from the centre.
            const double precision = 1e-7 * std::max(Size(), Distance(point, conic.centre));
            // A line that misses the curve by less than the resolution may be reported as
            // touching. The single point is then held tightly to the line but may be off the conic
            // by up to the resolution.
            const bool grazing = nb == 1 && conic.gapToTangent(line) < Tolerances::GetResolution();
            ASSERT_LE(line.DistanceTo(point), precision) << index;
            ASSERT_LE(conic.DistanceTo(point), grazing ? Tolerances::GetResolution() : precision) << index;
        }

        int crossings = 0;
        double side = 0;
        for (const Vec2 sample : conic.Samples())
        {
            // Samples too close to the line are skipped, so a near touch is not counted as a
            // crossing. Signed distances of 3, 0 and -2 at size 1 give one crossing. The initial
            // side of 0 makes the first product 0, which counts as none.
            if (const double now = line.SignedDistanceTo(sample); std::abs(now) > 1e-2 * Size())
                crossings += std::exchange(side, now) * now < 0;
        }
        // The sampled stretch is finite and near touches are skipped, so the crossings are only a
        // lower bound.
        ASSERT_GE(nb, crossings) << index;
    }
}

TEST_P(RandomConics, ProjectionsAreTheNearestPoints)
{
    for (int index = 0; index < Cases; ++index)
    {
        const Conic conic = AnyConic();
        const Vec2 point = OneIn(10) ? conic.At(Uniform(-2, 2)) : conic.Place(Point() * (OneIn(10) ? 50 : 1));
        Vec2 foot;
        ASSERT_EQ(conic.project(point, foot), S_OK) << index;
        ASSERT_LE(conic.DistanceTo(foot), Precision()) << index;

        // No point of the curve is nearer: neither a far one, nor one found by walking downhill from the nearest.
        double best = 0;
        // The first pass covers twice the span either side of 0. Each later pass looks two
        // previous steps either way from the best so far: for a hyperbola the step falls from 5/60
        // to 5/3600, and 120 of those make 10/60. The centre is held in from, since best changes
        // during the pass.
        for (double step = conic.span / 60; step > 1e-9; step /= 60)
        {
            const double from = best;
            for (int k = -120; k <= 120; k += step == conic.span / 60 ? 1 : 2)
                best = Distance(conic.At(from + k * step), point) < Distance(conic.At(best), point) ? from + k * step
                                                                                                    : best;
        }
        // Distances are compared rather than positions, so either of two equally near feet is
        // accepted.
        ASSERT_LE(Distance(foot, point), Distance(conic.At(best), point) + Precision()) << index;
    }
}

TEST_P(RandomConics, AShiftedTangentIsThatFarFromTouching)
{
    for (int index = 0; index < Cases; ++index)
    {
        const Conic conic = AnyConic();
        const double t = Uniform(-1.5, 1.5);
        // A central difference stands in for the tangent, so the expected answer does not depend
        // on any derivative formula.
        const Vec2 dir = Normalized(conic.At(t + 1e-5) - conic.At(t - 1e-5));
        // Kept small so that, inside an ellipse, the tangent just left stays nearer than the
        // parallel one on the opposite side.
        const double shift = Size() * Uniform(-0.04, 0.04);
        ASSERT_NEAR(conic.gapToTangent({conic.At(t) + shift * Perpendicular(dir), dir}), std::abs(shift), Precision());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomConics, AllSizes());

TEST(Conics, HardIntersections)
{
    int nb = -1;
    double out[4] = {};
    const Conic hyperbola = Hyperbola({}, 0, 2, 1);
    EXPECT_EQ(hyperbola.intersect({{-5, 0}, {0.28, 0.96}}, nb, out), S_FALSE) << "it cuts only the other branch";
    EXPECT_EQ(hyperbola.intersect({{}, Normalized(Vec2(2, 1))}, nb, out), S_FALSE) << "an asymptote";
    // At x = 4 the equation gives y^2 = 16/4 - 1 = 3. The line runs downwards from (4, 0), so the
    // upper point lies behind its origin.
    EXPECT_EQ(hyperbola.intersect({{4, 0}, {0, -1}}, nb, out), S_OK);
    EXPECT_TRUE(IsNear(Vec2(out), {4, std::sqrt(3.0)})) << "the upper point comes first";

    const Conic parabola = Parabola({}, ZUKPI / 2, 5);
    // Nearly parallel to the axis of x^2 = 20y, the line meets it at y = 5 and again near y =
    // 2e17. The near hit, second in the output, must not lose its digits to the far one.
    EXPECT_EQ(parabola.intersect({{10, 0}, {1e-8, 1}}, nb, out), S_OK);
    EXPECT_TRUE(IsNear(Vec2(out + 2), {10, 5}, 1e-6));
    // No tangent of a parabola is parallel to its axis, so there is no finite gap.
    EXPECT_EQ(parabola.gapToTangent({{10, 0}, {0, 1}}), ZUKMathInfinite);
    // Apex and focus are only 1e-4 apart, and the call fails although the axis does pass through
    // the apex.
    EXPECT_EQ(Parabola({}, 0, 1e-4).intersect({{}, {1, 0}}, nb, out), E_FAIL);
}

TEST(Conics, HardProjections)
{
    // Centres and points on an axis have several equally near feet, or one where several merge,
    // and the table fixes which is expected. From (10, 0) the ellipse's foot has x = 50 * (50 * 10
    // / (50^2 - 30^2)) = 15.625, with the positive y chosen. The cusps lie at (50^2 - 30^2) / 50 =
    // 32 for the ellipse and (2^2 + 1^2) / 2 = 2.5 for the hyperbola; for the parabola it is twice
    // the focal length, 10.
    const struct
    {
        Conic conic;
        Vec2 point;
        Vec2 foot;
    } cases[] = {
        {Ellipse({}, 0, 30, 50), {10, 0}, {15.625, 28.4975}},
        {Ellipse({}, 0, 30, 50), {0, 0}, {0, 30}},
        {Ellipse({}, 0, 50, 30), {0, 0}, {30, 0}},
        {Ellipse({}, 0, 30, 30), {0, 0}, {30, 0}},
        {Ellipse({}, 0, 30, 50), {32, 1e-40}, {50, 0}}, // the cusp of the evolute
        {Hyperbola({}, 0, 2, 1), {2.5, 0}, {2, 0}},     // likewise
        {Hyperbola({}, 0, 2, 1), {0, 0}, {2, 0}},
        {Parabola({}, 0, 5), {10, 0}, {0, 0}},
    };
    for (const auto& each : cases)
    {
        Vec2 foot;
        EXPECT_EQ(each.conic.project(each.point, foot), S_OK);
        // Near a cusp the distance hardly changes along the curve, so the foot is far less sharply
        // determined than the distance; hence the loose tolerance.
        EXPECT_TRUE(IsNear(foot, each.foot, 1e-4)) << "from " << each.point;
    }
}
