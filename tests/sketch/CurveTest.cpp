/*
 * Checks random sketch curves against estimates that don't use the code under test: central
 * differences, dense polylines, nearest samples and counted changes of side. The tests that take a
 * size run at 1, 100 and 1e4, and the CurveTest fixture turns that size into a random generator,
 * whose sketch also supplies the geometric operators. ForEachCurve draws curves from the generator
 * and hands a test both the element and its curve, two views of one object, so a change made
 * through the element shows in the curve. Tolerances mostly grow with the size, the length or the
 * parameter range. A last test covers special cases with fixed coordinates.
 */
#include "sketch/RandomCurves.h"
#include "support/Checks.h"

#include <ZUKI2DGeometricOperators.h>

#include <algorithm>

using namespace plexor;

namespace
{

// Compares with samples, not with the curve between them, so for samples on a curve the result is
// never below the true distance. Without samples it is ZUKMathInfinite, which would let an upper
// bound pass unnoticed; callers need at least one sample for a meaningful check.
double NearestOf(const std::vector<Vec2>& samples, Vec2 point)
{
    double nearest = ZUKMathInfinite;
    for (const Vec2 sample : samples)
        nearest = std::min(nearest, Distance(sample, point));
    return nearest;
}

/// A curve that offers only what a shape's access does.
class BareCircle : public SketchCircle
{
public:
    // The support is a full turn, 0 to 2 pi, and no sketch is involved: the object lives on the
    // test's stack.
    BareCircle(Vec2 centre, double radius) : SketchCircle(Curve::Make(CircleSupport{centre, radius}, 0, ZUK2PI).value())
    {
    }

    // An operator that insists on first derivatives through this interface gets an error here, so
    // the intersection with this circle succeeds only if it can do without them.
    HRESULT GetFirstDerivatives(int, const double*, double*) override { return E_NOTIMPL; }
};

// The test parameter is the size of the random geometry. Tolerances are multiplied by it, so that
// a bound of 1e-9 is as strict for a curve of size 1e4 as for one of size 1.
class CurveTest : public testing::TestWithParam<double>
{
protected:
    // Runs the check on perKind new curves of each kind. An ASSERT inside the check leaves only
    // the lambda, so the loop condition asks HasFailure() as well: after the first failure no
    // further curve is drawn, for this kind or the following ones.
    template <class Check>
    void ForEachCurve(int perKind, const Check& check)
    {
        for (const GeometryKind kind : CurveKinds)
        {
            for (int i = 0; i < perKind && !HasFailure(); ++i)
            {
                SketchCurve& element = random.Add(kind);
                // Names the curve in the failure messages of the check, since the loop alone
                // wouldn't tell which one failed.
                SCOPED_TRACE(element.GetAlias());
                check(element, element.GetCurve());
            }
        }
    }

    // The order of these three members matters: they are initialised as declared, random takes its
    // size from the first, and operators is queried from the sketch that random owns.
    const double size = GetParam();
    RandomCurves random{size};
    const ZUKHandle<ZUKI2DGeometricOperators> operators = ZUKQuery<ZUKI2DGeometricOperators>(&random.GetSketch());
};

INSTANTIATE_TEST_SUITE_P(Sizes, CurveTest, testing::Values(1.0, 100.0, 1e4));

TEST_P(CurveTest, DerivativesAreTheLimitsOfDifferences)
{
    ForEachCurve(20,
                 [&](SketchCurve& element, const Curve& curve)
                 {
                     // This changes the curve that the reference already shows, so the parameter
                     // and the range below have to be read after it.
                     if (element.GetKind() == GeometryKind::Parabola) // reversed, to cover the other sense
                         element.CreateStartPoint(curve.At(2 * curve.GetLastParameter()).data());

                     const double t = random.ParameterOf(curve);
                     const double range = curve.GetLastParameter() - curve.GetFirstParameter();
                     // A central difference errs with the square of the step but loses digits as
                     // the step shrinks. A millionth of the range keeps both errors below the
                     // tolerance.
                     const double h = 1e-6 * range;
                     Vec2 derivatives[3];
                     ASSERT_EQ(element.GetDerivatives(1, &t, derivatives[0].data(), derivatives[1].data(),
                                                      derivatives[2].data()),
                               S_OK);
                     // Entry 0 is the first derivative and is compared with differences of points;
                     // entry 2 is the third and is compared with differences of second
                     // derivatives.
                     for (int order = 0; order < 3; ++order)
                     {
                         const Vec2 difference = (curve.At(t + h, order) - curve.At(t - h, order)) / (2 * h);
                         // The second term is the natural scale of a derivative of this order. It
                         // keeps the bound above zero where the derivative itself vanishes, as the
                         // second and third do on a line.
                         EXPECT_TRUE(IsNear(derivatives[order], difference,
                                            1e-5 * (Norm(difference) + size / std::pow(range, order + 1))));
                     }
                 });
}

TEST_P(CurveTest, LengthBoxAndDistanceAgreeWithADensePolyline)
{
    ForEachCurve(10,
                 [&](SketchCurve& element, const Curve& curve)
                 {
                     // A polyline cuts corners, but hardly at this density: for a full circle in
                     // 4000 steps it is short by about 1e-7 of the length, well within the 1e-5
                     // allowed below.
                     const std::vector<Vec2> points = SamplePoints(curve, 4000);
                     double length = 0;
                     Box box{points[0], points[0]};
                     for (size_t i = 1; i < points.size(); ++i)
                     {
                         length += Distance(points[i - 1], points[i]);
                         for (const int axis : {0, 1})
                         {
                             box.min[axis] = std::min(box.min[axis], points[i][axis]);
                             box.max[axis] = std::max(box.max[axis], points[i][axis]);
                         }
                     }

                     double backwards = 0;
                     // The limits are swapped on purpose: a length is signed, so going from the
                     // last parameter to the first gives the negative of the polyline's length.
                     ASSERT_EQ(element.GetLength(curve.GetLastParameter(), curve.GetFirstParameter(), &backwards),
                               S_OK);
                     EXPECT_NEAR(backwards, -length, 1e-5 * length);
                     EXPECT_TRUE(IsNear(element.GetBox().min, box.min, 1e-5 * size));
                     EXPECT_TRUE(IsNear(element.GetBox().max, box.max, 1e-5 * size));

                     const Vec2 point = 2 * random.Position();
                     // The two bounds differ because the samples lie on the curve: the true
                     // distance can exceed the nearest sample's only by rounding, but may fall
                     // short of it by as much as the gap between samples allows.
                     EXPECT_LE(element.GetDistance(point), NearestOf(points, point) + 1e-9 * size);
                     EXPECT_GE(element.GetDistance(point), NearestOf(points, point) - 1e-3 * length);
                 });
}

TEST_P(CurveTest, InversionGivesTheNearestFootOnTheWholeCurve)
{
    ForEachCurve(20,
                 [&](SketchCurve& element, const Curve& curve)
                 {
                     const double t0 = curve.GetFirstParameter();
                     const double t1 = curve.GetLastParameter();
                     // A spline ends at its end points, whereas the other kinds are inverted on
                     // their whole support. Those are therefore sampled two ranges further on
                     // either side; for a range of 0 to 1 that is -2 to 3.
                     const bool clamps = element.GetKind() == GeometryKind::Spline;
                     const double beyond = clamps ? 0 : 2 * (t1 - t0);
                     const std::vector<Vec2> samples = SamplePoints(curve, t0 - beyond, t1 + beyond, 1000);

                     // At the parameter 0 the normal of a conic is its axis, where two feet tie.
                     std::vector<Vec2> points = {Midpoint(curve.GetBox().min, curve.GetBox().max)};
                     for (int i = 0; i < 4; ++i)
                     {
                         points.push_back(3 * random.Position());
                         points.push_back(curve.At(0) +
                                          Normalized(Perpendicular(curve.At(0, 1))) * random.Position().x() * 3);
                     }
                     for (const Vec2 point : points)
                     {
                         double t = 0;
                         double distance = 0;
                         int status = -1;
                         // The status starts at -1, so the 0 expected below must have been written
                         // by the call.
                         ASSERT_EQ(element.GetParamsFromPoints(1, point.data(), nullptr, &distance, &t, &status), S_OK);
                         EXPECT_EQ(status, 0);
                         EXPECT_DOUBLE_EQ(distance, Distance(curve.At(t), point));
                         EXPECT_LE(distance, NearestOf(samples, point) + 1e-9 * size);
                         // At a foot, the way to the point is perpendicular to the tangent. That
                         // fails where a spline's nearest point is one of its ends, so those
                         // results are left out. The tangent is normalised to make the product a
                         // length, comparable with the size.
                         if (!clamps || (t > t0 && t < t1))
                         {
                             EXPECT_NEAR(Dot(curve.At(t) - point, Normalized(curve.At(t, 1))), 0, 1e-8 * size);
                         }
                     }
                 });
}

TEST_P(CurveTest, APointOfACurveGetsItsOwnParameter)
{
    ForEachCurve(40,
                 [&](SketchCurve&, const Curve& curve)
                 {
                     const double t0 = curve.GetFirstParameter();
                     const double t1 = curve.GetLastParameter();
                     // The end of a closed curve is also its start and gets the first parameter,
                     // so the last one can't be expected back.
                     for (const double t : {t0, random.ParameterOf(curve), curve.IsClosed() ? t0 : t1})
                     {
                         const double found = curve.Invert(curve.At(t));
                         EXPECT_NEAR(found, t, 1e-9 * (t1 - t0));
                         // A periodic curve must answer within its own range, not just with an
                         // equivalent angle: on an arc from 5 to 7, the point at angle 0.5 has to
                         // come back as about 6.78.
                         EXPECT_TRUE(!curve.IsPeriodic() || (found >= t0 && found <= t1));
                     }
                 });
}

TEST_P(CurveTest, ACurveKeepsItsShapeWhenItsEndIsPulled)
{
    ForEachCurve(10,
                 [&](SketchCurve& element, const Curve& curve)
                 {
                     // A copy, since the curve itself changes with the move below.
                     const Curve before = curve;
                     const Vec2 target = random.Position();
                     ASSERT_TRUE(element.MakePoint(PointRole::End)->MoveTo(target));
                     EXPECT_TRUE(IsNear(curve.GetEnd(), target, 1e-9 * size));
                     // A closed curve has its start where its end is, so both follow the pull;
                     // otherwise the start must stay put.
                     EXPECT_TRUE(IsNear(curve.GetStart(), before.IsClosed() ? target : before.GetStart(), 1e-9 * size));

                     // Twice the signed area of a triangle of samples over the square of one side.
                     // Moving, turning and scaling leave it alone, while mirroring flips its sign:
                     // (0, 0), (1, 1), (2, 0) give -2 / 4, and at double size -8 / 16, both -0.5.
                     const auto proportion = [](const Curve& c)
                     {
                         const std::vector<Vec2> p = SamplePoints(c, 3);
                         return Cross(p[1] - p[0], p[2] - p[0]) / Distance2(p[0], p[2]);
                     };
                     EXPECT_NEAR(proportion(curve), proportion(before), 1e-7);
                 });
}

TEST_P(CurveTest, ALineMeetsACurveWhereverThatChangesSides)
{
    ForEachCurve(15,
                 [&](SketchCurve& element, const Curve& curve)
                 {
                     const Vec2 direction = random.Direction();
                     // The line runs through a point of the curve, so there is a crossing to find,
                     // but its origin is shifted along it and generally lies off the curve.
                     const Vec2 origin = curve.At(random.ParameterOf(curve)) + random.Length() * direction;
                     const auto side = [&](Vec2 point) { return Cross(direction, point - origin); };
                     const std::vector<Vec2> points = SamplePoints(curve, 2000);
                     size_t crossings = 0;
                     // Counts the steps whose ends lie on opposite sides. Two crossings within one
                     // step would cancel out, hence the fine sampling.
                     for (size_t i = 1; i < points.size(); ++i)
                         crossings += side(points[i - 1]) * side(points[i]) < 0;

                     std::vector<double> params;
                     // Crossings are counted along the whole unbounded line, although the line is
                     // added with a short extent.
                     ASSERT_EQ(operators->GetAllIntersections(
                                   &element, random.GetSketch().AddLine(origin, origin + direction), params),
                               S_OK);
                     EXPECT_EQ(params.size(), crossings);
                     EXPECT_TRUE(std::is_sorted(params.begin(), params.end()));

                     Vec2 nearest;
                     double along = 0;
                     ASSERT_EQ(operators->IntersectCurveLine(&element, origin.data(), direction.data(), nullptr, &along,
                                                             nearest.data()),
                               S_OK);
                     EXPECT_TRUE(IsNear(nearest, origin + along * direction, 1e-9 * size));
                     for (const double t : params)
                     {
                         EXPECT_NEAR(side(curve.At(t)), 0, 1e-9 * size);
                         // The single result must be the crossing nearest the origin, in either
                         // direction along the line, hence the absolute value.
                         EXPECT_LE(std::abs(along), Distance(curve.At(t), origin) + 1e-9 * size);
                     }
                 });
}

TEST_P(CurveTest, ATouchingLineOrCircleIsFound)
{
    ForEachCurve(15,
                 [&](SketchCurve& element, const Curve& curve)
                 {
                     // A tangent to a line is that line again, with no single contact to find.
                     if (element.GetKind() == GeometryKind::Line)
                         return;
                     const double t = random.ParameterOf(curve);
                     const Vec2 contact = curve.At(t);
                     const Vec2 tangent = Normalized(curve.At(t, 1));

                     std::vector<double> params;
                     // The range from 1 to 2 leaves out the contact, which is at 0, so it is found
                     // only if the line counts as unbounded.
                     operators->GetAllIntersections(&element, random.GetSketch().AddLine(contact, tangent, 1, 2),
                                                    params);
                     EXPECT_TRUE(std::any_of(params.begin(), params.end(),
                                             [&](double u) { return Distance(curve.At(u), contact) < 1e-6 * size; }));

                     const double radius = random.Length();
                     // The cross product tells which way the curve bends, so the centre falls on
                     // the same side of the bend whichever way the curve runs.
                     const Vec2 centre =
                         contact - std::copysign(radius, Cross(tangent, curve.At(t, 2))) * Perpendicular(tangent);
                     Vec2 solution;
                     ASSERT_EQ(operators->IntersectCurveCircle(&element, centre.data(), radius,
                                                               (contact + 1e-3 * size * tangent).data(), nullptr,
                                                               nullptr, solution.data()),
                               S_OK);
                     EXPECT_TRUE(IsNear(solution, contact, 1e-6 * size));
                 });
}

TEST_P(CurveTest, TwoCurvesMeetAtTheCrossingNearestTheGivenPoint)
{
    int met = 0;
    ForEachCurve(3,
                 [&](SketchCurve& first, const Curve& a)
                 {
                     for (const GeometryKind kind : CurveKinds)
                     {
                         SketchCurve& second = random.Add(kind);
                         const Curve& b = second.GetCurve();
                         const Vec2 near = random.Position();

                         std::vector<Vec2> crossings;
                         const std::vector<Vec2> p = SamplePoints(a, 100);
                         const std::vector<Vec2> q = SamplePoints(b, 100);
                         // Tells whether x and y lie strictly on opposite sides of the line
                         // through the other two points. Two segments cross when this holds both
                         // ways round.
                         const auto splits = [](Vec2 from, Vec2 to, Vec2 x, Vec2 y)
                         { return Cross(to - from, x - from) * Cross(to - from, y - from) < 0; };
                         double coarseness = 0;
                         for (size_t i = 1; i < p.size(); ++i)
                         {
                             // Indexing q with p's index relies on both being sampled with the
                             // same count.
                             coarseness = std::max({coarseness, Distance(p[i - 1], p[i]), Distance(q[i - 1], q[i])});
                             for (size_t j = 1; j < q.size(); ++j)
                             {
                                 // The end of the step stands in for the crossing itself, which is
                                 // why the last check allows a slack of twice the longest step.
                                 if (splits(p[i - 1], p[i], q[j - 1], q[j]) && splits(q[j - 1], q[j], p[i - 1], p[i]))
                                     crossings.push_back(p[i]);
                             }
                         }

                         double t = 0;
                         double u = 0;
                         const HRESULT result = operators->IntersectCurveCurve(&first, &second, near.data(), &t, &u);
                         ASSERT_EQ(result, crossings.empty() ? E_FAIL : S_OK) << second.GetAlias();
                         if (result != S_OK)
                             continue;
                         ++met;
                         EXPECT_TRUE(IsNear(a.At(t), b.At(u), 1e-7 * size));
                         EXPECT_LE(Distance(a.At(t), near), NearestOf(crossings, near) + 2 * coarseness);
                     }
                 });
    // Keeps the test from passing on pairs that hardly ever meet.
    EXPECT_GT(met, 40);
}

TEST(CurveOperatorsTest, AcceptTheSameCurveTwiceAndACurveOfNoSketch)
{
    const auto sketch = ZUKNew<Sketch>();
    const auto operators = ZUKQuery<ZUKI2DGeometricOperators>(sketch);
    SketchCurve* ellipse = sketch->AddEllipse({0, 0}, {1, 0}, 50, 30);

    double t = 0;
    ASSERT_EQ(operators->IntersectCurveCurve(ellipse, ellipse, Vec2(0, 31).data(), &t, nullptr), S_OK);
    EXPECT_TRUE(IsNear(ellipse->GetCurve().At(t), {0, 30}));

    // The circle passes through (50, 0) and (-50, 0), as its radius is the distance from (0, 40)
    // to either. The given point (-49, 2) has to select the left one.
    BareCircle circle({0, 40}, std::hypot(50, 40));
    ASSERT_EQ(operators->IntersectCurveCurve(&circle, ellipse, Vec2(-49, 2).data(), nullptr, &t), S_OK);
    EXPECT_TRUE(IsNear(ellipse->GetCurve().At(t), {-50, 0}));

    std::vector<double> params;
    operators->GetAllIntersections(ellipse, &sketch->GetHAxis(), params);
    EXPECT_EQ(params.size(), 2U) << "the seam counts once";
    // The line at height 31 passes just above the ellipse, whose top is at 30. No output is asked
    // for, and the miss must still be reported.
    EXPECT_EQ(operators->IntersectCurveLine(ellipse, Vec2(0, 31).data(), Vec2(1, 0).data(), nullptr, nullptr, nullptr),
              E_FAIL);
}

} // namespace
