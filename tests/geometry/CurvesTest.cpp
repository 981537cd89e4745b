/*
 * Checks tangents, tangent circles, projection and orientation on ellipses, circles, arcs and
 * lines that live in a sketch. The random test works backwards: it picks a contact on an ellipse,
 * builds a tangent line and a circle through it, and expects the toolbox to recover both from a
 * pointer near the contact. The fixed tests cover what depends on the curve's parameter: the seam
 * of a closed curve, the ends of an arc, and ties between two contacts.
 */
#include "geometry/CurveEvaluation.h"
#include "geometry/RandomGeometry.h"
#include "sketch/standin/Sketch.h"

using namespace plexor;

namespace
{

class RandomCurves : public RandomGeometry
{
};

} // namespace

TEST_P(RandomCurves, ContactsAreFoundNearThePointer)
{
    for (int index = 0; index < 60; ++index)
    {
        const auto sketch = ZUKNew<Sketch>();
        const Vec2 middle = Point();
        const Vec2 axis = UnitVector(Angle());
        const auto ellipse = ZUKQuery<QVDCurve2D>(sketch->AddEllipse(middle, axis, Size(), Size() * Uniform(0.4, 1)));
        const double t = Angle(); // often on the seam
        const Vec2 contact = *PointAt(*ellipse, t);
        const Vec2 along = Normalized(*DerivativeAt(*ellipse, t));
        // Two tangents can be drawn from an outside point, so the pointer has to tell them apart.
        // It stays within 0.05 in parameter of the wanted contact, and sometimes sits right on it.
        const Vec2 near = *PointAt(*ellipse, t + (OneIn(4) ? 0 : Uniform(-0.05, 0.05)));

        Vec2 found;
        // Any point of the tangent line has this contact as an answer; taking either direction
        // makes it the forward and the backward tangent in turn.
        const Vec2 from = contact + along * (OneIn(2) ? Size() : -Size());
        ASSERT_EQ(
            Geometry::ComputeTgtToCrvThruPt(ellipse, from.data(), nullptr, near.data(), nullptr, nullptr, found.data()),
            S_OK);
        ASSERT_TRUE(IsNear(found, contact, Precision())) << index;

        // Centred on the normal through the contact, at one radius from it, so the circle touches
        // the ellipse there.
        const Circle2 wanted{contact - Size() / 2 * Perpendicular(along), Size() / 2};
        // The two points are turned from the contact in opposite directions by 1.5 to 2.5 radians.
        // Together that is at most 5, less than a full turn, so they coincide neither with each
        // other nor with the contact.
        const Vec2 p1 = wanted.centre + Rotated(contact - wanted.centre, Uniform(1.5, 2.5));
        const Vec2 p2 = wanted.centre + Rotated(contact - wanted.centre, -Uniform(1.5, 2.5));
        Circle2 got;
        ASSERT_EQ(Geometry::CircleFromTgtCurveAnd2Pts(ellipse, p1.data(), p2.data(), near.data(), got.centre.data(),
                                                      got.radius),
                  S_OK);
        ASSERT_TRUE(IsNear(got.centre, wanted.centre, Precision())) << index;
        // The same circle is asked for again, now from its radius and one point, and this call
        // also returns the contact.
        ASSERT_EQ(Geometry::CircleFromRadiusPointAndTgtCurve(ellipse, wanted.radius, p1.data(), near.data(),
                                                             got.centre.data(), found.data()),
                  S_OK)
            << index;
        ASSERT_TRUE(IsNear(got.centre, wanted.centre, Precision())) << index;
        ASSERT_TRUE(IsNear(found, contact, Precision())) << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomCurves, AllSizes());

TEST(Curves, TangentsFromSpecialPoints)
{
    const auto sketch = ZUKNew<Sketch>();
    IUnknown* const ellipse = sketch->AddEllipse({}, {1, 0}, 50, 30);
    Vec2 tangent;
    Vec2 param;
    Vec2 point;
    // Each call overwrites tangent, param and point, so the checks below a call read that call's
    // results.
    const auto from = [&](Vec2 p, Vec2 near)
    {
        return Geometry::ComputeTgtToCrvThruPt(ellipse, p.data(), nullptr, near.data(), tangent.data(), param.data(),
                                               point.data());
    };

    EXPECT_EQ(from({50, 40}, {50, 1}), S_OK);
    EXPECT_TRUE(IsNear(point, {50, 0})) << "on the seam";
    // The first entry of param is the parameter on the curve; the second is a length along the
    // tangent, here the 40 between (50, 0) and (50, 40), not a multiple of the derivative.
    EXPECT_NEAR(param.y(), 40, 1e-9);

    // The pointer is well off the curve, but a point on the ellipse has only one tangent. Its
    // parameter is pi/2 and its distance to itself 0, and the tangent returned is the full
    // derivative, not a unit vector.
    EXPECT_EQ(from({0, 30}, {7, 7}), S_OK);
    EXPECT_TRUE(IsNear(param, {ZUKPI / 2, 0}));
    EXPECT_TRUE(IsNear(tangent, {-50, 0})) << "from a point of the curve";

    EXPECT_EQ(from({10, 10}, {0, 30}), S_FALSE) << "from inside";
}

TEST(Curves, APointerJustPastEitherEndOfAnArcFindsTheContactNearThatEnd)
{
    const auto sketch = ZUKNew<Sketch>();
    IUnknown* const arc = sketch->AddArc({}, 10, 0, ZUKPI);
    for (const double side : {1.0, -1.0})
    {
        // Seen from (0, 50) the contacts lie at y = 10^2 / 50 = 2. As an angle from 0 to 2 pi, the
        // pointer (10, -0.1) is about 6.27, numerically closer to the end at pi than to the start
        // at 0, yet the start is the near one.
        Vec2 contact;
        EXPECT_EQ(Geometry::ComputeTgtToCrvThruPt(arc, Vec2(0, 50).data(), nullptr, Vec2(10 * side, -0.1).data(),
                                                  nullptr, nullptr, contact.data()),
                  S_OK);
        EXPECT_TRUE(IsNear(contact, {side * std::sqrt(96.0), 2}, 1e-6));
    }
}

TEST(Curves, APointIsOnAnArcOnlyWithinItsRange)
{
    const auto sketch = ZUKNew<Sketch>();
    // The right half of the circle, running across the seam. The point (8, 6) is at 0.64 radians
    // and falls within the range only after a full turn is added, as 6.93.
    const auto arc = ZUKQuery<QVDCurve2D>(sketch->AddArc({}, 10, 1.5 * ZUKPI, 2.5 * ZUKPI));
    EXPECT_EQ(Geometry::IsPointOnCurve(arc, {8, 6}), S_OK);
    // Lies 0.0005 before the start, which still counts as on the arc. The next two differ in kind:
    // (-8, 6) is on the circle but outside the range, while (8, 6.01) is off the circle
    // altogether.
    EXPECT_EQ(Geometry::IsPointOnCurve(arc, {-0.0005, -10}), S_OK);
    EXPECT_EQ(Geometry::IsPointOnCurve(arc, {-8, 6}), S_FALSE);
    EXPECT_EQ(Geometry::IsPointOnCurve(arc, {8, 6.01}), E_FAIL);

    Vec2 foot;
    EXPECT_EQ(Geometry::ProjectPoint(arc, {-20, 0}, foot), S_OK);
    // Projection ignores the range: the foot is on the full circle, opposite the arc.
    EXPECT_TRUE(IsNear(foot, {-10, 0}));
}

TEST(Curves, AConnectingCurveThatTurnsBackHasOrientationMinusOne)
{
    const auto sketch = ZUKNew<Sketch>();
    const auto link = ZUKQuery<ZUKI2DCurve>(sketch->AddLine({0, 0}, {10, 0}));
    int first = 0;
    int second = 0;
    // The first line arrives heading in +x, as the link does, giving 1. The second leaves the
    // link's end towards -x, giving -1.
    EXPECT_EQ(Geometry::EvalOrientConnect(link->MakeStartPoint(), sketch->AddLine({-5, 1}, {0, 0}),
                                          link->MakeEndPoint(), sketch->AddLine({10, 0}, {4, 2}), link, first, second),
              S_OK);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, -1);

    // Both arcs start at the bottom of their circle heading in +x and cover three quarters of a
    // turn. The link's ends are about 2e-6 radians from those starts, one inside the range and one
    // outside. Both must be taken for the start; a full turn added to the one outside would place
    // it beyond the end instead.
    EXPECT_EQ(Geometry::EvalOrientConnect(
                  link->MakeStartPoint(), sketch->AddArc({-1e-5, 5}, 5, 1.5 * ZUKPI, 3 * ZUKPI), link->MakeEndPoint(),
                  sketch->AddArc({10 + 1e-5, 5}, 5, 1.5 * ZUKPI, 3 * ZUKPI), link, first, second),
              S_OK);
    EXPECT_EQ(first, -1) << "the point is a hair past the start of a long arc";
    EXPECT_EQ(second, 1) << "and here a hair short of it";
}

TEST(Curves, OfTwoContactsAsFarAlongTheCurveTheOneOfLargerParameterIsFound)
{
    const auto sketch = ZUKNew<Sketch>();
    const std::pair<const char*, IUnknown*> curves[] = {{"closed", sketch->AddCircle({}, 1)},
                                                        {"open", sketch->AddArc({}, 1, 0, ZUKPI)}};
    for (const auto& [name, curve] : curves)
    {
        SCOPED_TRACE(name);
        Vec2 param;
        Vec2 contact;
        // The contacts are at pi/6 and 5 pi/6, each pi/3 from the pointer at pi/2, so distance
        // cannot decide between them.
        EXPECT_EQ(Geometry::ComputeTgtToCrvThruPt(curve, Vec2(0, 2).data(), nullptr, Vec2(0, 1).data(), nullptr,
                                                  param.data(), contact.data()),
                  S_OK);
        EXPECT_NEAR(param.x(), 5 * ZUKPI / 6, 1e-9);
        EXPECT_TRUE(IsNear(contact, {-std::sqrt(3.0) / 2, 0.5}, 1e-9));
    }
}
