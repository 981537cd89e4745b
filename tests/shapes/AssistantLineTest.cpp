/*
 * Covers the line shape in its standard, symmetric, horizontal and vertical types, bounded or
 * infinite. The type decides how many grip points, parameters and accesses there are, and it may
 * change while the line is being drawn. Points can come from positions, model points, presets or
 * typed values, and the tests check which source wins and when a value is forgotten. Candidates
 * are built for an access and a parent, and a committed line then yields model points and
 * constraints.
 */
#include "constraints/parameters/ZUKSktAngleParam.h"
#include "shapes/ShapeFixture.h"

#include <ZUKPathElement.h>
#include <ZUKSktAssistantLine.h>

using namespace plexor;

namespace
{

using Line = ZUKSktAssistantLine;
using LineType = Line::LineType;
using LimitType = Line::LimitType;

// The one line starts as the shape's default; tests that need another type set it first.
class AssistantLineTest : public ShapeTest
{
protected:
    Line& line = Make<Line>();
};

TEST_F(AssistantLineTest, GripPointsAccessesAndParametersFollowTheLineType)
{
    // Fixing the direction adds an access to the first point. An infinite line has no length to
    // give, so its second point locks a single degree of freedom, and a vertical one is complete
    // after the first point, without parameters.
    const struct
    {
        LineType type;
        LimitType limit;
        std::size_t params;
        ZUKRawCollint first;
        ZUKRawCollint second; ///< empty without a second grip point
        // Degrees of freedom locked by the last grip point, which is point 2, or point 1 where
        // there is no second.
        int lastDOF;
    } cases[] = {{LineType::Standard, LimitType::Bounded, 2, {1}, {3, 2}, 2},
                 {LineType::Symmetric, LimitType::Bounded, 2, {1}, {3, 5, 2}, 2},
                 {LineType::Horizontal, LimitType::Bounded, 2, {1, 4}, {3, 2}, 2},
                 {LineType::Standard, LimitType::Infinite, 1, {1}, {3, 2}, 1},
                 {LineType::Vertical, LimitType::Infinite, 0, {1, 4}, {}, 1}};
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(&expected - cases);
        // The same line takes one type after the other, so a row also shows that nothing remains
        // of the one before.
        line.SetLineType(expected.type, expected.limit);
        EXPECT_EQ(ParamsOf(line).size(), expected.params);
        Place(line, 1, {10, 10});
        EXPECT_EQ(Accesses(line), expected.first);

        const int count = expected.second.IsEmpty() ? 1 : 2;
        EXPECT_EQ(LockedDOF(line, count), expected.lastDOF);
        // The number after the last grip point must be refused, whether that is 2 or 3.
        EXPECT_EQ(line.ActivateGripPoint(count + 1), E_FAIL);
        if (line.ActivateGripPoint(2) == S_OK)
        {
            EXPECT_EQ(Accesses(line), expected.second);
        }
    }
}

TEST_F(AssistantLineTest, GripPointNumbersFitTheBuffer)
{
    int ids[3] = {};
    int count = 0;
    EXPECT_EQ(line.GetGripPoints(0, ids, &count), E_INVALIDARG);
    // A buffer for one number gets one and the next element stays 0. Asking for three answers
    // S_FALSE, as the line has only two.
    EXPECT_EQ(line.GetGripPoints(1, ids, &count), S_OK);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ids[1], 0);
    EXPECT_EQ(line.GetGripPoints(3, ids, &count), S_FALSE);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(ids[1], 2);
}

TEST_F(AssistantLineTest, AModelPointWinsOverAPositionAndIsNoParent)
{
    IUnknown* point = GetSketch().AddPoint({3, 4});
    IUnknown* circle = GetSketch().AddCircle({0, 0}, 5);
    // Far from the point and from the circle's centre, so that it is clear which of the two
    // arguments was used.
    const Vec2 elsewhere(50, 50);
    line.ActivateGripPoint(1);

    EXPECT_EQ(line.SetGripPointData(&point, elsewhere.data()), S_OK);
    // A position equal to that of the point is refused, which reveals where the grip point ended
    // up: at the model point and not at the position passed with it.
    EXPECT_EQ(line.IsAValidPos(Vec2(3, 4).data()), S_FALSE);
    EXPECT_EQ(line.IsValidParent(point), S_FALSE);

    // A circle gives no position, so the one passed along is used. The earlier model point is
    // released and may be a parent again.
    EXPECT_EQ(line.SetGripPointData(&circle, elsewhere.data()), S_OK);
    EXPECT_EQ(line.IsAValidPos(elsewhere.data()), S_FALSE);
    EXPECT_EQ(line.IsValidParent(point), S_OK);
    EXPECT_EQ(line.SetGripPointData(nullptr, nullptr), E_FAIL);

    line.SetStartPoint(point);
    EXPECT_EQ(line.IsAValidPos(Vec2(3, 4).data()), S_FALSE);
    // The cast selects the overload for a model point, since a bare nullptr would fit the one for
    // coordinates as well. Passing null removes the preset.
    line.SetStartPoint(static_cast<IUnknown*>(nullptr));
    EXPECT_EQ(line.IsAValidPos(Vec2(3, 4).data()), S_OK);
}

TEST_F(AssistantLineTest, ElementKindsAccumulateAndGeometryWins)
{
    // A value that is not set anywhere below, so a stale result would be noticed.
    ZUK2DEltType kind = ZUK2DEltType::Construction;
    EXPECT_EQ(line.GetEltType(&kind), E_FAIL);
    for (const auto added : {ZUK2DEltType::Axis, ZUK2DEltType::Geometry})
    {
        line.SetEltType(added);
        line.GetEltType(&kind);
        EXPECT_EQ(kind, added);
    }
    unsigned char flags = 0;
    // Passing a byte selects the overload that reports the accumulated flags, while the one used
    // above reduces them to a single kind.
    line.GetEltType(&flags);
    EXPECT_EQ(flags, EltType_GEOM | EltType_AXIS);
}

TEST_F(AssistantLineTest, ATypedAngleOffersTheLineThroughThePointerUntilTheParametersGo)
{
    line.ActivateGripPoint(1);
    // Parameter 1 is the angle. Typing it before the first point gives the line a direction, pi /
    // 2 being (0, 1), and so a second access.
    ParamsOf(line)[1]->Assign(ZUKPI / 2, Status::Typed);
    EXPECT_EQ(Accesses(line), (ZUKRawCollint{1, 4}));

    Vec2 dir;
    ASSERT_EQ(line.GetLineData(Line::FixedDirectionAccess, nullptr, nullptr, dir.data()), S_OK);
    EXPECT_TRUE(IsNear(dir, {0, 1}));

    // Releasing the parameters forgets the typed angle, and the direction can no longer be
    // queried.
    line.UnrefParams();
    EXPECT_EQ(Accesses(line), ZUKRawCollint{1});
    EXPECT_EQ(line.GetLineData(Line::FixedDirectionAccess, nullptr, nullptr, dir.data()), E_FAIL);
}

TEST_F(AssistantLineTest, ATypedLengthMakesTheAngleARayUnlessSwitchedOff)
{
    // Makes a new line per call, so that the run with the switch starts from the same state as the
    // one without.
    const auto angleReachesBehind = [this]
    {
        Line& typed = Make<Line>();
        Place(typed, 1, {0, 0});
        typed.ActivateGripPoint(2);
        const Params params = ParamsOf(typed);
        // A fixed length leaves the angle to choose the side, so its range need not reach below 0.
        // With the switch on, the lower limit stays negative.
        params[0]->Assign(10, Status::Typed);
        params[1]->Assign(1, Status::Typed);
        double limits[2] = {};
        ZUKSysDynamicCast<ZUKSktAngleParam>(params[1].Get())->GetLimits(limits);
        return limits[0] < 0;
    };
    EXPECT_FALSE(angleReachesBehind());
    const ScopedSwitch keepMode("SKT_NO_ANG_MOD_2PI");
    EXPECT_TRUE(angleReachesBehind());
}

TEST_F(AssistantLineTest, CandidatesNeedParentsThatSuitTheirType)
{
    line.ActivateGripPoint(1);
    // Coincidence needs a parent and an internal constraint must not have one; both mismatches are
    // rejected as bad arguments and logged.
    EXPECT_EQ(Candidate(line, 5, Type::Coincident, {1, 1}, nullptr).result, E_INVALIDARG);
    EXPECT_EQ(Candidate(line, 1, Type::Internal, {1, 1}, GetSketch().AddPoint({1, 1})).result, E_INVALIDARG);
    EXPECT_TRUE(AbendLog().Contains("not compliant"));
}

TEST_F(AssistantLineTest, AVerticalLineIsMeasuredOnlyFromVerticalReferences)
{
    line.SetLineType(LineType::Vertical, LimitType::Infinite);
    line.ActivateGripPoint(1);
    // A vertical line crosses the horizontal axis at a right angle, so there is no distance
    // between them to hold.
    EXPECT_EQ(Candidate(line, 1, Type::OnReferenceLine, {5, 5}, &GetSketch().GetHAxis()).result, S_FALSE);
    EXPECT_EQ(Candidate(line, 1, Type::OnReferenceLine, {5, 5}, &GetSketch().GetVAxis()).result, S_OK);
}

TEST_F(AssistantLineTest, CandidatesOfTheFarEndPlaceThePointerOpposite)
{
    // The line is symmetric about (10, 10), so a point p has its opposite at (20, 20) - p. The
    // pointer at (20, 15) stands for a far end at (0, 5).
    line.SetLineType(LineType::Symmetric, LimitType::Bounded);
    Place(line, 1, {10, 10});
    line.ActivateGripPoint(2);
    IUnknown* point = GetSketch().AddPoint({1, 2});
    IUnknown* segment = GetSketch().AddLine({-8, 4}, {2, 4});

    // The constraint is solved for the far end and the result mirrored back. Horizontal alignment
    // with (1, 2) moves the far end to (0, 2), so the pointer goes to (20, 18). The middle of the
    // segment is (-3, 4), which gives (23, 16), and its end nearer to (0, 5) is (2, 4), which
    // gives (18, 16).
    const struct
    {
        Type type;
        IUnknown* parent;
        Vec2 position;
    } cases[] = {{Type::HorizontalAlignment, point, {20, 18}},
                 {Type::VerticalAlignment, point, {19, 15}},
                 {Type::Coincident, GetSketch().AddCircle({1, 3}, 1), {19, 17}},
                 {Type::Middle, segment, {23, 16}},
                 {Type::EndPoint, segment, {18, 16}}};
    for (const auto& expected : cases)
    {
        const auto cst = Candidate(line, Line::MirrorAccess, expected.type, {20, 15}, expected.parent);
        ASSERT_EQ(cst.result, S_OK);
        EXPECT_TRUE(IsNear(cst->GetPosition(), expected.position));
    }
}

TEST_F(AssistantLineTest, ALineIsCommittedOnceAndOnlyWithALength)
{
    ZUKListValZUKBaseUnknown_var created;
    Place(line, 1, {10, 10});
    Place(line, 2, {10, 10});
    // Without a length nothing is created and the shape stays open, so point 2 can be placed again
    // below.
    EXPECT_EQ(line.ValidateData(&created), S_FALSE);
    EXPECT_EQ(ModelPoint(line, Line::StartAccess, {10, 10}).result, E_FAIL);

    Place(line, 2, {30, 20});
    EXPECT_EQ(line.ValidateData(&created), S_OK);
    EXPECT_EQ(line.ValidateData(&created), E_FAIL);
    // The refused second commit must not add to the list.
    EXPECT_EQ(created.Size(), 1);
}

TEST_F(AssistantLineTest, TheAccessesFollowAChangeOfTypeWhileDrawing)
{
    line.SetLineType(LineType::Symmetric, LimitType::Bounded);
    Place(line, 1, {10, 10});
    line.ActivateGripPoint(2);
    // Grip point 2 stays active across the change and is not activated again, so the accesses have
    // to be refreshed by the change itself.
    line.SetLineType(LineType::Horizontal, LimitType::Bounded);
    EXPECT_EQ(Accesses(line), (ZUKRawCollint{Line::EndAccess, Line::LineAccess}));
}

TEST_F(AssistantLineTest, ACandidateThatIsNeitherHorizontalNorVerticalIsReported)
{
    // At 45 degrees the line is neither horizontal nor vertical. The shape still hands out a
    // candidate, and the mismatch is reported only when a model constraint is to be made from it.
    Place(line, 1, {10, 10});
    Place(line, 2, {30, 30});
    const auto diagonal = Candidate(line, Line::LineAccess, Type::Internal, {30, 30}, nullptr);
    const auto other = Candidate(line, Line::EndAccess, Type::Coincident, {30, 30}, GetSketch().AddPoint({30, 30}));
    ASSERT_TRUE(diagonal && other);
    ASSERT_EQ(line.ValidateData(nullptr), S_OK);

    EXPECT_EQ(line.CreateModelConstraint(*diagonal, nullptr), E_UNEXPECTED);
    EXPECT_EQ(line.CreateModelConstraint(*other, nullptr), E_UNEXPECTED);
    EXPECT_EQ(CountConstraints(), 0U);
}

TEST_F(AssistantLineTest, APresetPositionReplacesAPresetPoint)
{
    Play("point P 5 5");
    line.SetStartPoint(&Get("P"));
    // The position takes over from P, which is why P is accepted as a parent again after the
    // commit.
    line.SetStartPoint(Vec2(10, 20).data());
    Place(line, 2, {30, 40});
    ASSERT_EQ(line.ValidateData(nullptr), S_OK);
    EXPECT_EQ(line.IsValidParent(&Get("P")), S_OK);
    // The position asked for is left at its default, so the coordinates found must come from the
    // preset.
    EXPECT_TRUE(IsNear(CoordsOf(*ModelPoint(line, Line::StartAccess, {})), {10, 20}));
}

TEST_F(AssistantLineTest, APointOfAnInfiniteLineIsMadeAndConstrainedOnce)
{
    line.SetLineType(LineType::Standard, LimitType::Infinite);
    Place(line, 1, {10, 10});
    Place(line, 2, {30, 20});
    ASSERT_EQ(line.ValidateData(nullptr), S_OK);

    // The first request makes the point together with its constraint. The second returns the same
    // point and adds no constraint, so the count stays at 1.
    const auto made = ModelPoint(line, Line::StartAccess, {10, 10});
    const auto found = ModelPoint(line, Line::StartAccess, {10, 10});
    EXPECT_EQ(made.result, S_FALSE);
    EXPECT_EQ(found.result, S_OK);
    EXPECT_EQ(made.Get(), found.Get());
    EXPECT_EQ(CountConstraints(), 1U);
}

TEST_F(AssistantLineTest, ALinkedElementIsGivenByItsPath)
{
    IUnknown* point = GetSketch().AddPoint({1, 2});
    ASSERT_EQ(line.SetLinkElement(point), S_OK);
    // What comes back is a path to the element, not the element itself.
    const auto link = ZUKAsk<IUnknown>(&Line::GetLinkElement, line);
    EXPECT_TRUE(ZUKSysDynamicCast<ZUKPathElement>(link.Get()));

    // Null is answered with E_FAIL but still clears the link, as the next query shows.
    EXPECT_EQ(line.SetLinkElement(nullptr), E_FAIL);
    EXPECT_EQ(ZUKAsk<IUnknown>(&Line::GetLinkElement, line).result, E_FAIL);
}

} // namespace
