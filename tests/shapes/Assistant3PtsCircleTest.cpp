/*
 * Drives an arc that is defined by three grip points, or by an end point once a tangency fixes its
 * start. The tests activate and place grip points, then compare the accesses, circle, trim limits
 * and candidates that the shape derives from them. A placed point, a typed radius or a tangency
 * narrows which later positions are accepted. The last test commits the arc and asks for its model
 * points, which works only after the three points are there.
 */
#include "shapes/ShapeFixture.h"

#include <ZUKSktAssistant3PtsCircle.h>

using namespace plexor;

namespace
{

using Circle = ZUKSktAssistant3PtsCircle;

class Assistant3PtsCircleTest : public ShapeTest
{
protected:
    // The arc leaves the origin along +X, so its centre lies on the Y axis at (0, r), and one more
    // condition settles it.
    Circle& MakeTangentArc() { return Make<Circle>(Vec2(0, 0).data(), Vec2(1, 0).data(), ZUKSktRadialType::Radius); }

    // Each test gets its own arc. Make() stores it in the base class, which is already constructed
    // when this initializer runs.
    Circle& arc = Make<Circle>(true);
};

TEST_F(Assistant3PtsCircleTest, EachGripPointOffersItsOwnAccessAndTheLastOneTheCircle)
{
    EXPECT_EQ(arc.ActivateGripPoint(-1), E_FAIL);
    // Point 2 is skipped on purpose, so that it is the last open point when it is activated below.
    Place(arc, 1, {0, 0});
    Place(arc, 3, {2, 0});
    EXPECT_EQ(Accesses(arc), ZUKRawCollint{4});
    EXPECT_EQ(MenuAccesses(arc), ZUKRawCollint{4});

    arc.ActivateGripPoint(2);
    EXPECT_EQ(Accesses(arc), (ZUKRawCollint{3, 2}));
    EXPECT_EQ(MenuAccesses(arc), (ZUKRawCollint{3, 2}));
    EXPECT_EQ(RelatedParams(arc, 2), ParamsOf(arc));
    EXPECT_TRUE(RelatedParams(arc, 3).empty());
}

TEST_F(Assistant3PtsCircleTest, GripPointsAreReportedWithTheirState)
{
    // The 7 is a marker that shows the buffer is left alone when its size is given as 0.
    int ids[1] = {7};
    int count = 0;
    EXPECT_EQ(arc.GetGripPoints(0, ids, &count), E_INVALIDARG);
    EXPECT_EQ(ids[0], 7);

    Place(arc, 1, {1, 2});
    arc.ActivateGripPoint(2);
    // Update() moves the active point without fixing it, so point 2 is reported as Current and not
    // as Fixed.
    arc.Update(Vec2(3, 4).data(), nullptr, nullptr);
    const std::pair<ZUKSktGripPointState, Vec2> expected[] = {{ZUKSktGripPointState::Fixed, {1, 2}},
                                                              {ZUKSktGripPointState::Current, {3, 4}},
                                                              {ZUKSktGripPointState::Undefined, {}}};
    for (int gp = 1; gp <= 3; ++gp)
    {
        std::pair<ZUKSktGripPointState, Vec2> reported;
        // The undefined point 3 answers S_FALSE and leaves the position at its default.
        EXPECT_EQ(arc.GetGPData(gp, reported.second.data(), nullptr, &reported.first), gp == 3 ? S_FALSE : S_OK);
        EXPECT_EQ(reported, expected[gp - 1]);
    }
}

TEST_F(Assistant3PtsCircleTest, TheArcHoldsThePointerAlsoOnceThatIsPlaced)
{
    Place(arc, 1, {0, 0});
    Place(arc, 3, {2, 0});
    arc.ActivateGripPoint(2);
    // The first two positions coincide with the start and the end, and (5, 0) is in line with
    // both, so no circle passes through the three points.
    for (const Vec2 refused : {Vec2(0, 0), Vec2(2, 0), Vec2(5, 0)})
        EXPECT_EQ(arc.IsAValidPos(refused.data()), S_FALSE);

    const Vec2 pointer(1, 1);
    // The first round has point 2 only under the pointer, the second has it placed there. The
    // centre (1, 0) is 1 away from (0, 0), (2, 0) and (1, 1), and the arc through the top runs
    // from angle 0 to pi in both rounds.
    for (int round = 0; round < 2; ++round)
    {
        Vec2 centre;
        Vec2 limits;
        ASSERT_EQ(arc.GetCircleData(Circle::CircleAccess, pointer.data(), centre.data(), nullptr), S_OK);
        ASSERT_EQ(arc.GetTrimData(Circle::CircleAccess, pointer.data(), nullptr, nullptr, limits.data(), nullptr),
                  S_OK);
        EXPECT_TRUE(IsNear(centre, {1, 0}));
        EXPECT_TRUE(IsNear(limits, {0, ZUKPI}));
        Place(arc, 2, pointer);
    }
}

TEST_F(Assistant3PtsCircleTest, ARadiusTypedEarlyKeepsTheSecondPointWithinReach)
{
    // A radius of 1 allows chords up to the diameter 2. Point 3 may therefore be 1.5 from the
    // start but not 2.5, while 1.5 is already refused for point 2.
    ParamsOf(arc)[0]->Assign(1, Status::Typed);
    Place(arc, 1, {0, 0});
    arc.ActivateGripPoint(2);
    EXPECT_EQ(arc.IsAValidPos(Vec2(1.5, 0).data()), S_FALSE);
    arc.ActivateGripPoint(3);
    EXPECT_EQ(arc.IsAValidPos(Vec2(1.5, 0).data()), S_OK);
    EXPECT_EQ(arc.IsAValidPos(Vec2(2.5, 0).data()), S_FALSE);
}

TEST_F(Assistant3PtsCircleTest, ATangencyGivenLaterMakesATangentArcUntilItsStartIsForgotten)
{
    // The tangency supplies the start and its direction, which leaves no use for point 2, so
    // activating it fails.
    arc.SetStartTangency(Vec2(0, 0).data(), Vec2(1, 0).data());
    EXPECT_EQ(arc.ActivateGripPoint(2), E_FAIL);
    // With the centre at (0, -r), the end (3, -3) gives 9 + (r - 3)² = r², hence r = 3.
    Place(arc, 3, {3, -3});
    double radius = 0;
    ASSERT_EQ(ParamsOf(arc)[0]->GetValue(&radius, nullptr), S_OK);
    EXPECT_NEAR(radius, 3, 1e-9);
    // (5, 0) lies on the tangent itself, which no circle touching it at the origin can reach
    // again.
    EXPECT_EQ(arc.IsAValidPos(Vec2(5, 0).data()), S_FALSE);

    // Reset() drops the start along with the tangency, so point 3 and the queries that need a
    // start fail even though a pointer is given.
    arc.Reset();
    const Vec2 pointer(1, 1);
    EXPECT_EQ(arc.ActivateGripPoint(3), E_FAIL);
    EXPECT_EQ(arc.GetPointData(Circle::EndAccess, pointer.data(), nullptr), E_FAIL);
    EXPECT_EQ(arc.GetCircleData(Circle::CircleAccess, pointer.data(), nullptr, &radius), E_FAIL);
    EXPECT_EQ(arc.GetTrimData(Circle::CircleAccess, pointer.data(), nullptr, nullptr, nullptr, nullptr), E_FAIL);
}

TEST_F(Assistant3PtsCircleTest, ATangentArcMeetsOtherGeometryButNotWhatItContinues)
{
    Circle& tangentArc = MakeTangentArc();
    tangentArc.ActivateGripPoint(3);
    Sketch& sketch = GetSketch();
    // The accepted rows all lead to the circle around (0, 5) with radius 5, on which the pointer
    // (5.2, 5) falls to (5, 5). The circle at (8, 5) touches it because 5 + 3 = 8. A concentric
    // parent at (1, 5) is off the Y axis and has no solution. The last two parents already touch
    // the arc's direction at the origin, so they are refused outright.
    const struct
    {
        Type type;
        IUnknown* parent;
        HRESULT result;
    } cases[] = {{Type::OnSupport, sketch.AddPoint({-5, 5}), S_OK},
                 {Type::Parallel, sketch.AddCircle({0, 5}, 1), S_OK},
                 {Type::Tangent, sketch.AddLine({5, -9}, {5, 9}), S_OK},
                 {Type::Tangent, sketch.AddCircle({8, 5}, 3), S_OK},
                 {Type::Parallel, sketch.AddCircle({1, 5}, 1), S_FALSE},
                 {Type::Tangent, sketch.AddLine({-9, 0}, {0, 0}), E_FAIL},
                 {Type::Tangent, sketch.AddCircle({0, -4}, 4), E_FAIL}};
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(&expected - cases);
        const auto cst = Candidate(tangentArc, Circle::CircleAccess, expected.type, {5.2, 5}, expected.parent);
        ASSERT_EQ(cst.result, expected.result);
        // A row without a candidate stops at the first operand, so the empty handle is not
        // dereferenced.
        EXPECT_TRUE(!cst || IsNear(cst->GetPosition(), {5, 5}, 1e-6));
    }
}

TEST_F(Assistant3PtsCircleTest, ModelPointsOfAClockwiseArcAreWhereTheyWereClicked)
{
    // Automatic constraints are off so that the count at the end shows that making the points adds
    // none.
    GetSketcherOptions().createGeometricCst = false;
    // From (20, 20) over (40, 30) to (60, 20) the arc runs clockwise around (40, 5). Start and end
    // must not be swapped to suit a counter-clockwise curve.
    const std::pair<int, Vec2> points[] = {
        {Circle::StartAccess, {20, 20}}, {Circle::MiddleAccess, {40, 30}}, {Circle::EndAccess, {60, 20}}};
    Place(arc, 1, points[0].second);
    Place(arc, 2, points[1].second);
    // Two points do not make an arc. The commit answers S_FALSE and leaves the shape open for the
    // third.
    EXPECT_EQ(arc.ValidateData(nullptr), S_FALSE);
    Place(arc, 3, points[2].second);
    ASSERT_EQ(arc.ValidateData(nullptr), S_OK);

    for (const auto& [access, pos] : points)
    {
        const auto point = ModelPoint(arc, access, pos);
        // S_FALSE says that the point was made by this call, and the S_OK below says that it was
        // found again.
        ASSERT_EQ(point.result, S_FALSE);
        EXPECT_TRUE(IsNear(CoordsOf(*point), pos));
        EXPECT_EQ(ModelPoint(arc, access, pos).result, S_OK);
    }
    EXPECT_EQ(CountConstraints(), 0U);
}

} // namespace
