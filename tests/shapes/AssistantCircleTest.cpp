/*
 * Exercises a circle given by centre and radius, and the arc variant that adds a start and an end.
 * Grip point 1 is the centre, point 2 sets the radius and, for an arc, the start, and point 3 sets
 * the arc's end. The same values can be typed into parameters, which changes the accesses, the
 * degrees of freedom and the positions accepted afterwards. Later tests build constraint
 * candidates for a typed radius and commit the shapes to the sketch.
 */
#include "shapes/ShapeFixture.h"

#include <ZUKI2DCircle.h>
#include <ZUKSktAssistantCircle.h>
#include <ZUKSktGeometricTolerances.h>

using namespace plexor;

namespace
{

using Circle = ZUKSktAssistantCircle;

// Both variants are made for each test; the flag passed to Make() selects the arc, which alone can
// have a third grip point.
class AssistantCircleTest : public ShapeTest
{
protected:
    Circle& circle = Make<Circle>();
    Circle& arc = Make<Circle>(true);
};

TEST_F(AssistantCircleTest, ATypedRadiusChangesTheAccessesUntilItIsFreedOrDropped)
{
    circle.ActivateGripPoint(1);
    // With the radius known before the centre is placed, the whole circle can follow the pointer,
    // which adds a second access.
    ParamsOf(circle)[0]->Assign(5, Status::Typed);
    EXPECT_EQ(Accesses(circle), (ZUKRawCollint{1, 4}));
    // Releasing the parameters also drops the typed radius, so the extra access goes and its
    // circle can no longer be queried.
    circle.UnrefParams();
    EXPECT_EQ(Accesses(circle), ZUKRawCollint{1});
    EXPECT_EQ(circle.GetCircleData(Circle::TypedCircleAccess, nullptr, nullptr, nullptr), E_FAIL);

    ParamsOf(circle)[0]->Assign(5, Status::Typed);
    Place(circle, 1, {0, 0});
    circle.ActivateGripPoint(2);
    // A typed radius leaves point 2 a single access, yet the menu keeps offering both. Once the
    // value counts as computed, the second access returns.
    EXPECT_EQ(Accesses(circle), ZUKRawCollint{2});
    EXPECT_EQ(MenuAccesses(circle), (ZUKRawCollint{2, 5}));
    ParamsOf(circle)[0]->Assign(5, Status::Computed);
    EXPECT_EQ(Accesses(circle), (ZUKRawCollint{2, 5}));
}

TEST_F(AssistantCircleTest, OnlyAnArcWithAStartHasAThirdGripPoint)
{
    Place(circle, 1, {0, 0});
    Place(circle, 2, {5, 0});
    EXPECT_EQ(circle.ActivateGripPoint(3), E_FAIL);
    // The helper starts from 0, so the 2 is written by the shape even though the point cannot be
    // activated.
    EXPECT_EQ(LockedDOF(circle, 3), 2);

    // The centre alone is not enough; the arc needs a start, placed or typed, before point 3
    // opens.
    Place(arc, 1, {0, 0});
    EXPECT_EQ(arc.ActivateGripPoint(3), E_FAIL);
}

TEST_F(AssistantCircleTest, ATypedStartLeavesTheRadiusToTheEndUnlessTheStartWasClicked)
{
    const Params params = ParamsOf(arc);
    // Parameter 1 is the start angle. Typing it replaces point 2, so point 3 opens directly after
    // the centre, and the end has to settle both the radius and the sector.
    params[1]->Assign(ZUKPI / 2, Status::Typed);
    Place(arc, 1, {0, 0});
    ASSERT_EQ(arc.ActivateGripPoint(3), S_OK);
    EXPECT_EQ(Accesses(arc), (ZUKRawCollint{3, 5}));
    EXPECT_EQ(RelatedParams(arc, 3), (Params{params[0], params[2]}));
    EXPECT_EQ(LockedDOF(arc, 3), 2);
    Vec2 start;
    // The pointer is 7 from the centre, so the radius is 7 and the start at angle pi / 2 lies at
    // (0, 7).
    ASSERT_EQ(arc.GetTrimData(Circle::CircleAccess, Vec2(-7, 0).data(), start.data(), nullptr, nullptr, nullptr), S_OK);
    EXPECT_TRUE(IsNear(start, {0, 7}));

    // A placed start fixes the radius at 5, which leaves the end with the sector alone and one
    // degree of freedom.
    Place(arc, 2, {0, 5});
    arc.ActivateGripPoint(3);
    EXPECT_EQ(RelatedParams(arc, 3), Params{params[2]});
    EXPECT_EQ(LockedDOF(arc, 3), 1);
}

TEST_F(AssistantCircleTest, AnArcTurnsOverWhenItsEndCrossesTheStart)
{
    Place(arc, 1, {0, 0});
    Place(arc, 2, {10, 0});
    // The rows are one continuous movement and depend on their order. Crossing the start at angle
    // 0 flips the direction, but passing -pi on the way from -3 to -4 does not, although -4 is the
    // same position as about 2.28. The limits are given counter-clockwise, so a clockwise arc ends
    // at 2 pi.
    const struct
    {
        double pointer;
        HRESULT direct;
        Vec2 limits;
    } moves[] = {{0.1, S_OK, {0, 0.1}},
                 {-0.1, S_FALSE, {ZUK2PI - 0.1, ZUK2PI}},
                 {-3, S_FALSE, {ZUK2PI - 3, ZUK2PI}},
                 {-4, S_FALSE, {ZUK2PI - 4, ZUK2PI}},
                 {-2, S_FALSE, {ZUK2PI - 2, ZUK2PI}},
                 {0.2, S_OK, {0, 0.2}}};
    for (const auto& move : moves)
    {
        const Vec2 pos = 10 * UnitVector(move.pointer);
        Place(arc, 3, pos);
        EXPECT_EQ(arc.IsDirect(), move.direct) << move.pointer;

        Vec2 limits;
        // The 7 is a marker that proves the flags are written as 0.
        unsigned short flags = 7;
        ASSERT_EQ(arc.GetTrimData(Circle::CircleAccess, pos.data(), nullptr, nullptr, limits.data(), &flags), S_OK);
        EXPECT_TRUE(IsNear(limits, move.limits));
        EXPECT_EQ(flags, 0);
    }
}

TEST_F(AssistantCircleTest, AnArcEndOnlySaysHowFarTheArcTurnsFromTheStartThatFixedItsRadius)
{
    Place(arc, 1, {0, 0});
    Place(arc, 2, {10, 0});
    ASSERT_EQ(arc.ActivateGripPoint(3), S_OK);
    // The end is 0.01 off the circle and still accepted, because it contributes its angle only.
    const Vec2 end(0, 10.01);
    EXPECT_EQ(arc.IsAValidPos(end.data()), S_OK);

    ASSERT_EQ(arc.SetGripPointData(nullptr, end.data()), S_OK);
    ASSERT_EQ(arc.ValidateData(nullptr), S_OK);
    double radius = 0;
    ZUKAsk<QVDCircle2D>(&Circle::GetModelAccess, arc, int{Circle::CircleAccess}, nullptr)
        ->GetCircleData(nullptr, &radius);
    // The comparison is exact: any share of the end's distance 10.01 would show in the radius.
    EXPECT_EQ(radius, 10);
}

TEST_F(AssistantCircleTest, BoundsOnTheRadiusAndTheSector)
{
    Circle& byDiameter = Make<Circle>(false, ZUKSktRadialType::Diameter);
    EXPECT_EQ(byDiameter.SetMinRadius(0), E_INVALIDARG);
    // A minimum radius of 1 means a diameter of at least 2, so 1.5 is refused and 2.5 accepted.
    ASSERT_EQ(byDiameter.SetMinRadius(1), S_OK);
    Place(byDiameter, 1, {0, 0});
    EXPECT_EQ(byDiameter.IsAValidPos(Vec2(1.5, 0).data()), S_FALSE);
    EXPECT_EQ(byDiameter.IsAValidPos(Vec2(2.5, 0).data()), S_OK);

    EXPECT_EQ(circle.SetMaxAngle(ZUKPI), E_FAIL);
    EXPECT_EQ(arc.SetMaxAngle(ZUKPI / 2), E_NOTIMPL);
    // A negative angle is counted back from the full turn: 2 pi - pi / 2 is about 4.71, which
    // admits a sector of 4.5 but not of 5. A positive one is not supported, and a full circle
    // refuses the call.
    ASSERT_EQ(arc.SetMaxAngle(-ZUKPI / 2), S_OK);
    EXPECT_EQ(ParamsOf(arc)[2]->Assign(4.5, Status::Typed), S_OK);
    EXPECT_EQ(ParamsOf(arc)[2]->Assign(5, Status::Typed), S_FALSE);
}

TEST_F(AssistantCircleTest, ACircleOfTypedRadiusMeetsItsParentOnThePointersSide)
{
    IUnknown* other = GetSketch().AddCircle({0, 0}, 5);
    // Against the circle of radius 5 the centre lies at the sum or the difference of the radii,
    // whichever is nearer the pointer: 5 + 2 = 7, 5 - 2 = 3 and 8 - 5 = 3. Equal radii give a
    // difference of 0, where the circles would coincide, and a pointer on the parent's centre
    // gives no direction. For the line and the point, the centre is 2 away on the pointer's side.
    const struct
    {
        double radius;
        Type type;
        IUnknown* parent;
        Vec2 pointer;
        // No value means that the shape finds no candidate and answers S_FALSE.
        std::optional<Vec2> centre;
    } cases[] = {{2, Type::Tangent, other, {10, 0}, Vec2(7, 0)},
                 {2, Type::Tangent, other, {1, 0}, Vec2(3, 0)},
                 {8, Type::Tangent, other, {0, 6}, Vec2(0, 3)},
                 {5, Type::Tangent, other, {1, 0}, std::nullopt},
                 {2, Type::Tangent, other, {0, 0}, std::nullopt},
                 {2, Type::Tangent, GetSketch().AddLine({0, 1}, {9, 1}), {4, 0}, Vec2(4, -1)},
                 {2, Type::OnSupport, GetSketch().AddPoint({1, 1}), {1, 9}, Vec2(1, 3)}};
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(&expected - cases);
        // Typed again for each row, as all rows share one circle.
        ParamsOf(circle)[0]->Assign(expected.radius, Status::Typed);
        const auto cst = Candidate(circle, Circle::TypedCircleAccess, expected.type, expected.pointer, expected.parent);
        ASSERT_EQ(cst.result, expected.centre ? S_OK : S_FALSE);
        EXPECT_TRUE(!cst || IsNear(cst->GetPosition(), *expected.centre));
    }

    // A tangency without a parent is an error of the caller, unlike one without a solution, and is
    // also logged under the method's name.
    EXPECT_EQ(Candidate(circle, Circle::TypedCircleAccess, Type::Tangent, {1, 1}, nullptr).result, E_INVALIDARG);
    EXPECT_TRUE(AbendLog().Contains("ZUKSktAssistantCircle::GetPossibleCst"));
}

TEST_F(AssistantCircleTest, AChangeOfRadialTypeReachesTheParameter)
{
    // At 1.5 times the smallest radius the value lies between the bound for a radius and the
    // doubled one for a diameter, so switching the type alone decides whether it is accepted.
    const double tiny = 1.5 * ZUKSktGeometricTolerances::GetMinRadius();
    circle.SetRadialType(ZUKSktRadialType::Diameter);
    EXPECT_NE(ParamsOf(circle)[0]->Assign(tiny, Status::Typed), S_OK) << "a diameter's lower bound is doubled";
    circle.SetRadialType(ZUKSktRadialType::Radius);
    EXPECT_EQ(ParamsOf(circle)[0]->Assign(tiny, Status::Typed), S_OK);
}

TEST_F(AssistantCircleTest, ACommitThatMakesNothingSaysSo)
{
    ZUKListValZUKBaseUnknown_var created;
    // Nothing is placed yet, which is a failure. A radius of 0 or an arc without an end is only
    // incomplete and answers S_FALSE.
    EXPECT_EQ(circle.ValidateData(&created), E_FAIL);
    Place(circle, 1, {0, 0});
    Place(circle, 2, {0, 0});
    EXPECT_EQ(circle.ValidateData(&created), S_FALSE);

    Place(arc, 1, {0, 0});
    Place(arc, 2, {5, 0});
    EXPECT_EQ(arc.ValidateData(&created), S_FALSE);
    // One list went through the three commits, so this covers them together.
    EXPECT_TRUE(created.IsEmpty());
}

TEST_F(AssistantCircleTest, ModelPointsAreMadeOnDemandAndTiedToTheCircle)
{
    // The commit must not make a centre point itself, or the first request below would find it
    // instead of making it.
    GetSketcherOptions().createCircleCenter = false;
    Place(circle, 1, {1, 1});
    Place(circle, 2, {6, 1});
    ASSERT_EQ(circle.ValidateData(nullptr), S_OK);

    // The first pass makes both points and the second finds them again.
    for (const HRESULT expected : {S_FALSE, S_OK})
    {
        EXPECT_EQ(ModelPoint(circle, Circle::CenterAccess, {1, 1}).result, expected);
        EXPECT_EQ(ModelPoint(circle, Circle::StartAccess, {6, 1}).result, expected);
    }
    // Two points were made but only one constraint, since the centre belongs to the circle itself,
    // as the comparison below confirms.
    EXPECT_EQ(CountConstraints(), 1U);
    const auto model = ZUKAsk<ZUKI2DCircle>(&Circle::GetModelAccess, circle, int{Circle::CircleAccess}, nullptr);
    EXPECT_TRUE(ZUKComCmp(model->GetCenterPoint(false), ModelPoint(circle, Circle::CenterAccess, {1, 1})));
}

} // namespace
