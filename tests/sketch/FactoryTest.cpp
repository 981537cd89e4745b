/*
 * Builds circles, arcs, splines and conics through the factory interface and the sketch's own
 * methods, and checks them against the data they came from. Much of it concerns conic arcs, which
 * are fixed by their two ends plus three more conditions, among tangents, passing points and an
 * excentricity. Two tests feed in data that determine no curve and expect an empty result. Each
 * test gets a new sketch from the fixture, and the factory works on that same sketch.
 */
#include "sketch/RandomCurves.h"
#include "support/Checks.h"

#include <ZUKI2DWFFactory.h>

using namespace plexor;

namespace
{

class FactoryTest : public testing::Test
{
protected:
    // Needs an element that is a SketchCurve, as the cast is dereferenced at once. The result
    // refers to the element's own curve, not to a copy.
    static const Curve& CurveOf(IUnknown* element) { return ZUKSysDynamicCast<SketchCurve>(element)->GetCurve(); }

    // Declared first, so it is constructed before the sketch and destroyed after it and the
    // factory handle. The other members depend on their order too: sketch refers into random, and
    // factory is queried from sketch.
    LeakCheck leaks;
    RandomCurves random{100};
    Sketch& sketch = random.GetSketch();
    const ZUKHandle<ZUKI2DWFFactory> factory = ZUKQuery<ZUKI2DWFFactory>(&sketch);
};

TEST_F(FactoryTest, ArcsRunCounterClockwiseAndHoldTheirPoints)
{
    for (int i = 0; i < 200; ++i)
    {
        const Vec2 a = random.Position();
        const Vec2 b = random.Position();
        const Vec2 c = random.Position();
        const Vec2 tangent = b - a;
        const Curve& through = CurveOf(factory->CreateCircleThroughPoints(a.data(), b.data(), c.data(), true));
        const Curve& leaving = CurveOf(factory->CreateTangentCircle(a.data(), tangent.data(), c.data(), true));

        // Positive when a, b, c turn counter-clockwise, as (0, 0), (1, 0), (1, 1) do with 1. The
        // arc then runs from a to c; otherwise it is stored from c to a, to keep its sense.
        const bool turnsLeft = Cross(b - a, c - a) > 0;
        for (const Curve* arc : {&through, &leaving})
        {
            EXPECT_TRUE(IsNear(arc->GetStart(), turnsLeft ? a : c, 1e-7));
            EXPECT_TRUE(IsNear(arc->GetEnd(), turnsLeft ? c : a, 1e-7));
            EXPECT_TRUE(arc->GetFirstParameter() >= 0 && arc->GetFirstParameter() < ZUK2PI);
        }
        EXPECT_NEAR(through.GetDistance(b), 0, 1e-7);
        // When the arc is stored the other way round, it arrives at a instead of leaving it, so
        // its tangent there is the opposite of the given one.
        EXPECT_TRUE(IsNear(Normalized(leaving.At(leaving.Invert(a), 1)), Normalized(turnsLeft ? tangent : -tangent)));
        EXPECT_TRUE(CurveOf(factory->CreateCircleThroughPoints(a.data(), b.data(), c.data(), false)).IsClosed());
    }
}

TEST_F(FactoryTest, DegenerateDataMakeNothing)
{
    // The first three points lie on one line, so no circle passes through them. 1e300 is finite,
    // but its square overflows.
    const double o[] = {0, 0}, x[] = {1, 0}, farther[] = {2, 0}, notANumber[] = {NAN, 0}, huge[] = {1e300, 0};
    const ZUKBaseUnknown_var results[] = {factory->CreatePoint(notANumber),
                                          factory->CreatePoint(nullptr),
                                          factory->CreateLine(x, x),
                                          factory->CreateLine(o, huge),
                                          factory->CreateLineWithRange(o, o, 0, 1),
                                          factory->CreateCircle(o, 0),
                                          factory->CreateCircle(notANumber, 1),
                                          factory->CreateArc(o, 1, 0, INFINITY),
                                          factory->CreateCircleThroughPoints(o, x, farther, true),
                                          factory->CreateCircleThroughPoints(o, o, x, false),
                                          factory->CreateTangentCircle(o, x, farther, true),
                                          factory->CreateEllipse(o, o, 2, 1),
                                          factory->CreateEllipse(o, x, 2, -1),
                                          factory->CreateParabola(o, x, 0),
                                          factory->CreateHyperbola(o, x, 1, NAN, -1, 1),
                                          factory->CreateHyperbola(o, x, 1, 1, -1, 1e3),
                                          sketch.AddSpline({{1, 1}}),
                                          sketch.AddSpline({{0, 0}, {1, 1}, {1, 1}})};
    // The pointer difference is the index in the list above, counted from 0.
    for (const ZUKBaseUnknown_var& result : results)
        EXPECT_FALSE(result) << "case " << &result - results;
    // A refused call must not leave an element behind either: the sketch still has just the three
    // geometries it began with.
    EXPECT_EQ(sketch.GetGeometries().size(), 3U);
}

TEST_F(FactoryTest, ASplinePassesThroughItsPoints)
{
    // Unevenly spaced on purpose: the second and third points are 1 apart, the others more than
    // 20.
    const std::vector<Vec2> points = {{0, 0}, {10, 20}, {11, 20}, {60, -5}, {20, -30}};
    const Curve& spline = sketch.AddSpline(points)->GetCurve();

    EXPECT_EQ(spline.As<SplineSupport>().GetPoints(), points);
    for (const Vec2 point : points)
    {
        const double t = spline.Invert(point);
        EXPECT_TRUE(IsNear(spline.At(t), point));
        // At the first and last points, one of the two parameters lies just outside the spline's
        // range, so this also asks for a smooth continuation there.
        EXPECT_TRUE(IsNear(spline.At(t - 1e-9, 1), spline.At(t + 1e-9, 1), 1e-7)) << "no kink";
    }
}

TEST_F(FactoryTest, AnyFiveConditionsOfAConicArcGiveThatArcBack)
{
    for (int i = 0; i < 240; ++i)
    {
        // Some lie far from the origin, and the elliptic ones sweep up to nine tenths of a turn.
        const Vec2 at = random.Position() * (i % 5 == 0 ? 1e3 : 1);
        const Vec2 axis = random.Direction();
        const double a = random.Length();
        const double b = random.Length();
        // The kind goes by i % 3 and the mix of conditions by i % 4, so in 240 rounds each pairing
        // comes up 20 times.
        const Curve::Support supports[] = {EllipseSupport{at, axis, a, b}, HyperbolaSupport{at, axis, a, b},
                                           ParabolaSupport{at, axis, 1}};
        const double from = random.Between(-2.8, -0.5);
        const double to = random.Between(0.5, 2.8);
        const Curve source = Curve::Make(supports[i % 3], from, to).value();
        const std::vector<Vec2> points = SamplePoints(source, 4);

        // The ends count as two conditions, so three more are needed. With i % 4 == 0 they are the
        // three points, with 1 or 2 a tangent and two points, with 3 both tangents and the middle
        // point. The excentricity of 7 is surplus and must not disturb the result.
        ConicConditions conditions{points[0], points[4], {}, {}, {points[2], points[1], points[3]}, 7.0};
        // The random factor may be negative: only the line of a tangent counts, neither its length
        // nor its sense.
        if (i & 1)
            conditions.startTangent = source.At(from, 1) * random.Between(-5, 5);
        if (i & 2)
            conditions.endTangent = source.At(to, 1) * random.Between(-5, 5);
        if (i % 4 != 0)
            conditions.passingPoints[2] = random.Position(); // one too many

        const SketchConic* conic = sketch.AddConic(conditions);
        ASSERT_TRUE(conic) << i;
        EXPECT_EQ(conic->GetCurve().GetStart(), points[0]);
        EXPECT_EQ(conic->GetCurve().GetEnd(), points[4]);
        // The distance is taken to the source arc, so a result that follows the right conic round
        // the wrong way fails too.
        for (const Vec2 point : SamplePoints(conic->GetCurve(), 9))
            EXPECT_NEAR(source.GetDistance(point), 0, 1e-6) << i;
    }
}

TEST_F(FactoryTest, TheExcentricityIsTheSquaredMiddleWeight)
{
    const double start[] = {0, 0}, end[] = {4, 0}, startTangent[] = {-1, -3},
                 endTangent[] = {-1, 1}; // they meet at (1, 3)
    for (const double weight : {0.3, 1.0, 2.5})
    {
        // The weights give 0.09, 1 and 6.25.
        const double excentricity = weight * weight;
        double points[3][2];
        ASSERT_EQ(factory->ComputeConicPoints(3, &excentricity, start, end, nullptr, nullptr, nullptr, startTangent,
                                              endTangent, *points),
                  S_OK);
        EXPECT_TRUE(IsNear(Vec2(points[0]), Vec2(start)));
        EXPECT_TRUE(IsNear(Vec2(points[2]), Vec2(end)));

        const Curve& conic = CurveOf(
            factory->CreateConic(&excentricity, start, end, nullptr, nullptr, nullptr, startTangent, endTangent));
        for (const double t : {0.1, 0.5, 0.8})
        {
            const double middle = 2 * t * (1 - t) * weight;
            // A point of the rational quadratic curve with end weights 1 and control point (1, 3);
            // the start is the origin and adds nothing to the numerator. For weight 1 and t = 0.5
            // this is (0.5 * (1, 3) + 0.25 * (4, 0)) / 1 = (1.5, 1.5).
            const Vec2 rational = (middle * Vec2(1, 3) + t * t * Vec2(end)) / (Square(1 - t) + middle + t * t);
            EXPECT_NEAR(conic.GetDistance(rational), 0, 1e-12);
        }
    }
}

TEST_F(FactoryTest, ParallelTangentsGiveHalfAnEllipse)
{
    // The tangents never meet, so there is no control point to build on. The point (3, -4) makes
    // the conic a circle of radius 5 and selects its lower half, with (0, -5) in the middle.
    const SketchConic* conic = sketch.AddConic({{-5, 0}, {5, 0}, Vec2(0, 1), Vec2(0, 1), {Vec2(3, -4)}});
    ASSERT_TRUE(conic);
    EXPECT_TRUE(IsNear(conic->GetCurve().At(0), {0, -5}));
}

TEST_F(FactoryTest, ImpossibleConicsFail)
{
    // The tangents up and down meet at (0, 1), so an arc between them has to stay inside the
    // triangle of s, e and that point.
    const Vec2 s(-1, 0), e(1, 0), up(1, 1), down(1, -1);
    // An excentricity needs both tangents, so it doesn't make up for the missing condition in the
    // first case. In the case with points on both arcs, all five points lie on the unit circle,
    // but neither half holds the three passing points. With two vertical tangents, (2, 1) gives
    // the hyperbola x * x - 3 * y * y = 1, whose branches hold one end each.
    const std::pair<const char*, ConicConditions> cases[] = {
        {"too few", {s, e, up, {}, {Vec2(0, 0.5)}, 1.0}},
        {"no excentricity", {s, e, up, down}},
        {"excentricity 0", {s, e, up, down, {}, 0.0}},
        {"negative excentricity", {s, e, up, down, {}, -1.0}},
        {"excentricity with parallel tangents", {s, e, up, up, {}, 1.0}},
        {"equal ends", {s, s, up, down, {Vec2(0, 0.5)}}},
        {"point on the chord", {s, e, up, down, {Vec2(0.3, 0)}}},
        {"point on a tangent", {s, e, up, down, {Vec2(-0.3, 0.7)}}},
        {"tangent along the chord", {s, e, Vec2(1, 0), down, {Vec2(0, 0.5)}}},
        {"zero tangent", {s, e, Vec2(0, 0), down, {Vec2(0, 0.5)}}},
        {"points on both arcs", {s, e, {}, {}, {Vec2(0, 1), Vec2(0.6, 0.8), Vec2(0, -1)}}},
        {"point on the other branch", {s, e, up, down, {Vec2(0, 3)}}},
        {"ends on two branches", {s, e, Vec2(0, 1), Vec2(0, 1), {Vec2(2, 1)}}},
        {"round the outside of a hyperbola", {s, e, up, down, {Vec2(-1.95, -1)}}}};
    for (const auto& [name, conditions] : cases)
        EXPECT_FALSE(sketch.AddConic(conditions)) << name;
}

} // namespace
