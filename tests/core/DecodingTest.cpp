/*
 * Moves the pointer over small scenes and compares the text reported for each position: the
 * snapped coordinates, the kind of constraint, the element and whether it is inactive. Scenes,
 * settings and keys are given as script lines, while environment switches last as long as their
 * scoped object. What was found at one event can affect the next, through the lock key, the
 * fly-over mode or the skipping of repeated events, so the order of the moves is part of each
 * test.
 */
#include "support/Workbench.h"

#include <ZUKI3DDecoderAgent.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktAssistantLine.h>

#include <gmock/gmock.h>

using namespace plexor;
using testing::HasSubstr;
using testing::Not;

namespace
{

/// The start of a line follows the pointer, in a view whose search tolerance is 2.
class Decoding : public WorkbenchTest
{
protected:
    Decoding() { Play("view 101 101 200\n line A 10 50 110 50"); }

    ZUKSketchingAssistant& Draw()
    {
        Play("draw line");
        return *GetActiveAssistant();
    }
};

} // namespace

TEST(TiltedSketch, SnapsInPerspectiveAsItDoesFaceOn)
{
    // Returns the answers to four moves followed by the finished sketch, so that one comparison
    // covers both the snapping and the geometry created.
    const auto draw = [](Workbench& bench)
    {
        std::string kinds;
        bench.Play("line A 10 50 110 50\n circle C 60 120 30\n point P 150 30\n draw line");
        for (const Vec2 position : {Vec2(40, 50.6), Vec2(150.5, 30.4), Vec2(60.3, 90.5), Vec2(20, 170)})
            kinds += bench.Move(position) + '\n';
        bench.Click({150.5, 30.4});
        bench.Click({40, 50.6});
        return kinds + bench.Finish();
    };

    std::string faceOn;
    {
        Workbench bench;
        bench.LookAt({101, 101}, 200);
        faceOn = draw(bench);
    }
    EXPECT_THAT(faceOn, HasSubstr("40 50 on-curve:A\n150 30 coincident:P\n"));

    // The two directions are perpendicular: 1 * 2 + 2 * 1 - 2 * 2 = 0. The placement then moves
    // the whole plane, and the camera has to be built from the placed one.
    const ZUKMathPlane plane({30, -20, 75}, {1, 2, 2}, {2, 1, -2});
    const ZUKMathTransformation placement(ZUKMathPlane({-5, 40, 10}, {0, 3, 4}, {1, 0, 0}));
    const ZUKMathPlane placed = placement.ApplyToPlane(plane);
    Workbench bench(plane, placement);
    ZUKCamera camera;
    camera.projection = ZUKProjectionType::Perspective;
    camera.sight =
        Normalized(0.4 * placed.GetFirstDirection() + 0.2 * placed.GetSecondDirection() - placed.GetNormal());
    camera.up = placed.GetSecondDirection();
    camera.focus = 600;
    camera.width = 230;
    // Steps back from the centre of the view along the line of sight, so that this point stays in
    // the middle despite the slant.
    camera.eye = placed.EvalPoint({101, 101}) - camera.focus * camera.sight;
    bench.GetViewer().AnimateTo(camera);
    EXPECT_EQ(draw(bench), faceOn);
}

TEST(DetectionSwitches, EachSilencesItsOwnKind)
{
    // The pointers are slightly off an exact solution. From (10, 20) the parallel to (30, 40)
    // passes through (40, 60); from (60, 140) the perpendicular passes through (100, 110); and the
    // tangent from (10, 20) has the direction (0.8, 0.6), which leads to (74, 68).
    const struct
    {
        std::string key;
        std::string scene;
        Vec2 pointer;
        std::string kind;
    } cases[] = {
        {"support", "line A 10 50 40 50\n draw line", {90, 50.5}, "on-support:A"},
        {"alignment", "point P 30 80\n draw line", {70, 80.5}, "align-horizontal:P"},
        {"internal", "draw line\n click 20 20 free", {70, 20.5}, "internal"},
        {"parallel", "line A 100 10 130 50\n draw line\n click 10 20 free", {40.3, 60}, "parallel:A"},
        {"perpendicular", "line A 100 10 130 50\n draw line\n click 60 140 free", {100.3, 110}, "perpendicular:A"},
        {"tangency", "circle C 60 20 30\n draw line\n click 10 20 free", {74, 68.6}, "tangent:C"},
    };
    for (const auto& [key, scene, pointer, kind] : cases)
    {
        SCOPED_TRACE(key);
        Workbench bench;
        bench.Play("view 101 101 200\n" + scene);
        EXPECT_THAT(bench.Move(pointer), HasSubstr(kind));
        bench.Play("set detect-" + key + " off");
        // The small shift makes this a new event; one at the very same place could be skipped and
        // repeat the old answer.
        EXPECT_THAT(bench.Move(pointer + Vec2(0.01, 0)), Not(HasSubstr(kind)));
    }
}

TEST_F(Decoding, WithAllDetectionOffOnlyThePickedElementCounts)
{
    Play("line B 60 10 60 140");
    for (const std::string key : {"support", "alignment", "internal", "parallel", "perpendicular", "tangency"})
        Play("set detect-" + key + " off");
    Draw();
    EXPECT_EQ(Move({30, 50.3}), "30 50 on-curve:A");
    // 0.1 from A and 0.6 from B: both are within tolerance, but the one picked is the only one
    // asked.
    EXPECT_THAT(Move({60.6, 50.1}), Not(HasSubstr(":B")));
    EXPECT_EQ(Move({30, 0.3}), "30 0.3 free") << "the axes are not asked";
}

TEST_F(Decoding, TheFreeKeySuspendsTheSearchAndTheGrid)
{
    Play("set snap on");
    Draw();
    // The grid takes x from 31 to 30 while line A gives y = 50. With the free key both are left
    // alone, and releasing it brings both back.
    EXPECT_EQ(Move({31, 50.5}), "30 50 on-curve:A");
    EXPECT_EQ(Move({31, 50.5}, Free), "31 50.5 free");
    EXPECT_EQ(Move({31, 50.5}), "30 50 on-curve:A");
}

TEST_F(Decoding, TheLockKeyHoldsTheCandidateUntilItIsReleased)
{
    Draw();
    EXPECT_EQ(Move({30, 70}, Lock), "30 70 free") << "nothing was valuated yet";
    EXPECT_EQ(Move({30, 75}), "30 75 free");
    EXPECT_EQ(Move({35, 80}, Lock), "35 80 free") << "a free position is never locked";

    Move({30, 50.5});
    // The line is held although the pointer is 30 away from it: x follows the pointer and y stays
    // at 50. Releasing the key drops it.
    EXPECT_EQ(Move({40, 80}, Lock), "40 50 on-curve:A");
    EXPECT_EQ(Move({45, 90}, Lock), "45 50 on-curve:A");
    EXPECT_EQ(Move({45, 90}), "45 90 free");
}

TEST_F(Decoding, TheLockKeyDoesNotHoldACrossing)
{
    Play("line B 70 10 70 140");
    Draw();
    // Both lines are within 0.3, so the position has two parents, and the lock that follows keeps
    // neither.
    EXPECT_THAT(Move({70.3, 50.3}), testing::AllOf(HasSubstr(":A"), HasSubstr(":B")));
    EXPECT_EQ(Move({90, 90}, Lock), "90 90 free");
    EXPECT_EQ(Move({95, 95}), "95 95 free");
}

TEST_F(Decoding, BothKeysSnapWithoutConstraining)
{
    Draw();
    {
        // Under this switch the two keys together act like the free key. The block ends it before
        // the click below, where they snap but leave the candidate inactive.
        const ScopedSwitch likeTheFreeKey("VYR_NO_UNAUTHORIZED_CONSTRAINT_CREATION");
        EXPECT_EQ(Move({20, 50.5}, Lock | Free), "20 50.5 free");
    }
    EXPECT_EQ(Click({30, 50.5}, Lock | Free), "30 50 on-curve:A inactive");
    Click({70, 90}, Free);
    EXPECT_TRUE(GetSketch().GetConstraints().empty());
}

TEST_F(Decoding, WithoutGeometricConstraintsOnlyASharedPointStaysActive)
{
    Play("point P 150 130\n set geometric-constraints off");
    Draw();
    // Sharing P as the start of the line needs no constraint, which is why it stays active while
    // the position on A does not.
    EXPECT_EQ(Click({150.5, 130.5}), "150 130 coincident:P");
    EXPECT_EQ(Click({30, 50.5}), "30 50 on-curve:A inactive");
    EXPECT_THAT(Finish(), testing::AllOf(HasSubstr("start=P"), Not(HasSubstr("constraint"))));
}

TEST_F(Decoding, SnapsToTheGridOfTheSettings)
{
    Play("set snap on");
    Draw();
    // Spacing and graduations, first along x and then along y. 100 in 4 parts gives steps of 25,
    // so 118 goes to 125. With y missing or 0 parts, the step of x serves both, and with 0 parts
    // along x there is no snap at all.
    const std::pair<std::string, std::string> grids[] = {{"100 10", "130 120 free"},
                                                         {"100 10 100 4", "130 125 free"},
                                                         {"100 10 100 0", "130 120 free"},
                                                         {"100 0 100 4", "133 118 free"}};
    for (const auto& [grid, expected] : grids)
    {
        // The detour to (170, 170) keeps the next move, to the same place in each round, from
        // being taken for a repeated event.
        Play("set grid " + grid + "\n move 170 170");
        EXPECT_EQ(Move({133, 118}), expected) << grid;
    }
}

TEST(OwnGrid, ReplacesThatOfTheSettingsOnAnyPlane)
{
    Workbench bench(ZUKMathPlane({30, -20, 75}, {1, 2, 2}, {2, 1, -2}));
    bench.Play("view 101 101 200\n set snap on\n draw line");

    // Nodes at (1, 2) + 50 i (0.6, 0.8) + 25 j (-0.8, 0.6)
    bench.GetSketch().SetOwnGrid(SketchGrid{50, 1, 50, 2, {1, 2}, {3, 4}, {-4, 3}});
    // Node i = 2, j = 1: (1 + 60 - 20, 2 + 80 + 15) = (41, 97).
    EXPECT_EQ(bench.Move({44, 94}), "41 97 free");

    // A grid can also be a list of points. The nearest is taken even from 30 away, with no limit
    // of tolerance.
    bench.GetSketch().SetOwnGrid(SketchGrid{.points = {{33, 44}, {120, 77}}});
    EXPECT_EQ(bench.Move({100, 100}), "120 77 free");
}

TEST_F(Decoding, TheToleranceFollowsThePickWindow)
{
    ZUKSketchingAssistantModel& model = Draw().GetModel();
    Move({30, 70});
    EXPECT_NEAR(model.GetSearchTolerance(), 2, 1e-9);

    const ScopedSwitch replay("KOJ_ODT_IN");
    // Each move goes to a new place, so that the tolerance is computed again under the switches
    // then in force. The second switch cancels the effect of the first while both are on.
    Move({31, 70});
    EXPECT_NEAR(model.GetSearchTolerance(), 2 / 1.5, 1e-9);

    const ScopedSwitch development("SKETCHER_DEV");
    Move({32, 70});
    EXPECT_NEAR(model.GetSearchTolerance(), 2, 1e-9);
}

TEST_F(Decoding, SkipsOnlyAnEventThatBringsNothingNew)
{
    Draw();
    Move({30, 70});
    {
        const CapturedTrace trace("OMBRIX_3DACQ");
        // A shift of 0.0005 is too small to count, so no search for a constraint may appear in the
        // trace.
        Move({30, 70.0005});
        EXPECT_TRUE(trace.Contains("** OPTIMISATION de decodage **"));
        EXPECT_FALSE(trace.Contains("ComputeBestConstraint"));
    }

    Play("point P 30.5 70");
    // The pointer has not moved since the last decoded position, but the new point must still be
    // found.
    EXPECT_EQ(Move({30, 70}), "30.5 70 coincident:P") << "an element came into view";

    LookAt({5000, 5000}, 200);
    EXPECT_EQ(Move({5010, 5020}), "5010 5020 free") << "all of them left it";
}

TEST_F(Decoding, SurvivesWithoutShapeSettingsOrArguments)
{
    ZUKSketchingAssistant& agent = Acquire(nullptr);
    // An assistant without a shape is still active but has nothing to report.
    EXPECT_EQ(Move({30, 0.5}), "none");

    agent.SetCurrentElem(ZUKNew<ZUKSktAssistantLine>(), 1);
    agent.GetModel().InitActivation();
    EXPECT_EQ(ZUKQuery<ZUKI3DDecoderAgent>(&agent)->Decode(nullptr, nullptr), E_INVALIDARG);
    EXPECT_TRUE(AbendLog().Contains("Invalid Vistrel decoding context"));

    GetSketcherOptions().kind = SettingsKind::None;
    EXPECT_EQ(Move({30, 70}), "30 70 free inactive");
}

TEST_F(Decoding, InFlyOverModeOnlyTheLastElementFlownOverCounts)
{
    Play("line B 10 120 110 120\n set fly-over on");
    Draw();
    Move({150, 90});
    // Line A ends at x = 110 and has not been flown over, so its extension is not offered.
    EXPECT_EQ(Move({170, 50.5}), "170 50.5 free");

    // Flying over A makes its extension available; flying over B further down replaces it, after
    // which A no longer answers.
    EXPECT_EQ(Move({30, 50.3}), "30 50 on-curve:A");
    EXPECT_EQ(Move({170, 50.5}), "170 50 on-support:A");

    Move({30, 120.3});
    EXPECT_EQ(Move({170, 50.5}), "170 50.5 free");
    EXPECT_EQ(Move({170, 120.5}), "170 120 on-support:B");

    GetSketch().Remove(Get("B"));
    // The remembered element is gone from the sketch, so its extension must go with it.
    EXPECT_EQ(Move({171, 120.5}), "171 120.5 free");
}

TEST(Background, APickedEdgeKeepsOfferingItsImageWhenEnabled)
{
    for (const std::string enabledBy : {"nothing", "the settings", "the environment"})
    {
        SCOPED_TRACE(enabledBy);
        Workbench bench;
        // Optional, so that the switch is set in one round alone and lasts until that round ends.
        std::optional<ScopedSwitch> forced;
        if (enabledBy == "the environment")
            forced.emplace("VYR_FORCE_USE_VISTREL_ON_BACKGROUND");
        GetSketcherOptions().detectOnBackground = enabledBy == "the settings";

        bench.Play("view 101 101 200\n point Seen 190 190\n line Edge 10 50 110 50");
        bench.GetSketch().MakeTransient(bench.Get("Edge"), *ZUKNew<ZUKBaseUnknown>());
        bench.Play("draw line\n move 150 90");
        EXPECT_EQ(bench.Move({170, 50.5}), "170 50.5 free") << "not picked yet";

        // Flies over the edge within its length. The next position is beyond its end at x = 110,
        // where the extension is offered if either means has enabled it.
        bench.Move({30, 50.3});
        EXPECT_THAT(bench.Move({170, 50.5}), HasSubstr(enabledBy == "nothing" ? "50.5 free" : "170 50 on-support"));
    }
}
