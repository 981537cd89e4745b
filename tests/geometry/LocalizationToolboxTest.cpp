/*
 * Checks how points are snapped to the sketch grid, how plane data is read, and how the mouse
 * position is found, all against a workbench whose sketch lies in a shifted YZ plane raised by
 * 101. Tests play text commands to change the settings, then call the toolbox and compare values,
 * return codes and logs. A grid step is a spacing divided by a count, and a grid owned by the
 * sketch takes precedence over the one in the settings.
 */
#include "support/Workbench.h"

#include "geometry/GridStep.h"

#include <ZUKSketcherSettings.h>
#include <ZUKSktLocalizationToolbox.h>

using namespace plexor;

namespace
{

using Localization = ZUKSktLocalizationToolbox;

const ZUKMathPlane YZPlane({5, 0, 0}, {0, 1, 0}, {0, 0, 1});
const ZUKMathTransformation Raised({0, 0, 101}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});

class LocalizationToolboxTest : public WorkbenchTest
{
protected:
    LocalizationToolboxTest() : WorkbenchTest(YZPlane, Raised) {}

    Vec2 Snap(Vec2 position, HRESULT expected = S_OK)
    {
        // The same array is passed as input and output, so snapping has to work in place. When
        // snapping is off the point must come back unchanged with S_FALSE.
        EXPECT_EQ(Localization::SnapPoint2D(&GetSketch(), position.data(), position.data()), expected);
        return position;
    }
};

TEST_F(LocalizationToolboxTest, SnapsToTheNearestNodeOfTheGridInForce)
{
    Play("set grid 10 5");
    EXPECT_EQ(Snap({2.9, -0.9}, S_FALSE), Vec2(2.9, -0.9));

    Play("set snap on");
    // The step is 10 / 5 = 2, so 2.9 / 2 = 1.45 rounds to 1 and gives 2, and -0.45 rounds to 0.
    EXPECT_EQ(Snap({2.9, -0.9}), Vec2(2, 0));
    EXPECT_EQ(Snap({3, -3}), Vec2(4, -4)) << "halves go away from zero";

    Play("set grid 10 5 10 2");
    // The second pair sets the vertical step, 10 / 2 = 5, so 3 goes up to 5 there but to 4
    // horizontally.
    EXPECT_EQ(Snap({3, 3}), Vec2(4, 5));

    // The step is 1e-5, which makes 50000 node number 5e9.
    Play("set grid 0.01 1000");
    EXPECT_TRUE(IsNear(Snap({50000.000004, 0}), {50000, 0})) << "more nodes than an int counts";

    GetSketch().SetOwnGrid(SketchGrid{7, 1, 3, 1});
    // Steps of 7 and 3 apply at once, although the settings still hold the very fine grid.
    EXPECT_EQ(Snap({8, 8}), Vec2(7, 9));
}

TEST_F(LocalizationToolboxTest, AnUnusableGridIsReportedAndNeverDividedBy)
{
    Play("set snap on\n set grid 10 5 10 0");
    // A vertical count of 0 is logged and the horizontal step 2 is used for both directions, so
    // 5.1 goes to 6.
    EXPECT_EQ(Snap({2.9, 5.1}), Vec2(2, 6));
    EXPECT_EQ(AbendLog().Text(), "ZUKSktLocalizationToolbox::SnapPoint2D - Division by 0.\n");

    // Without a usable horizontal step nothing is snapped, even if the vertical one is valid, yet
    // the call still returns S_OK. The pair -10 and -5 is refused although its quotient is
    // positive.
    for (const char* grid : {"set grid 10 0 10 5", "set grid 0 5", "set grid -10 -5"})
    {
        Play(grid);
        EXPECT_EQ(Snap({2.9, 5.1}), Vec2(2.9, 5.1)) << grid;
    }
}

TEST_F(LocalizationToolboxTest, EveryoneReadsTheGridInForceAlike)
{
    struct Case
    {
        const char* settings;
        std::optional<SketchGrid> own;
        // An empty value means there is no usable step. The finest is the smaller of the two, but
        // is empty whenever the horizontal one is, as in the fourth row.
        std::optional<double> horizontal, vertical, finest;
    };
    const Case cases[] = {
        {"set grid 10 5", {}, 2, 2, 2},
        {"set grid 10 5 4 1", {}, 2, 4, 2},
        {"set grid 10 5 10 0", {}, 2, 2, 2},
        {"set grid 0 5 10 5", {}, {}, 2, {}},
        {"set grid 10 5", SketchGrid{7, 1, 3, 1}, 7, 3, 3},
        {"set grid 10 5", SketchGrid{7, 1, 3, 0}, 7, 7, 7},
    };
    for (const Case& c : cases)
    {
        Play(c.settings);
        // Set for each row, even when empty, so that a grid from an earlier row does not carry
        // over.
        GetSketch().SetOwnGrid(c.own);
        const GridSteps steps = ReadGridSteps(&GetSketch(), ZUKSketcherSettings::GetSketcherSettings());
        EXPECT_EQ(steps.horizontal, c.horizontal) << c.settings;
        EXPECT_EQ(steps.Vertical(), c.vertical) << c.settings;
        EXPECT_EQ(steps.Finest(), c.finest) << c.settings;
    }
    GetSketch().SetOwnGrid({});
    EXPECT_FALSE(ReadGridSteps(&GetSketch(), nullptr).horizontal) << "no settings and no grid of its own";
}

TEST_F(LocalizationToolboxTest, APointInSpaceIsProjectedOnThePlacedPlane)
{
    const Vec3 point(77, 12, 124);
    Vec2 foot;
    EXPECT_EQ(Localization::SnapPoint3D(&GetSketch(), point.data(), foot.data()), S_FALSE);
    // The sketch is raised by 101, so z = 124 becomes 23; x is dropped because it runs along the
    // plane's normal.
    EXPECT_EQ(foot, Vec2(12, 23));

    Play("set snap on");
    // With the empty last argument the raise is not taken off: 124 is snapped as it stands, to
    // 120.
    EXPECT_EQ(Localization::SnapPoint3D(&GetSketch(), point.data(), foot.data(), {}), S_OK);
    EXPECT_EQ(foot, Vec2(10, 120));
}

TEST_F(LocalizationToolboxTest, RefusesWhatIsNoSketchAndWorksOnlyWithSettings)
{
    Vec2 position;
    ZUKMathPlane plane;
    IUnknown* const point = &GetSketch().GetOrigin();
    EXPECT_EQ(Localization::SnapPoint2D(point, position.data(), position.data()), E_NOINTERFACE);
    EXPECT_EQ(Localization::SnapPoint2D(nullptr, position.data(), position.data()), E_UNEXPECTED);
    // This overload expects the sketch and reports a wrong object with another code than
    // SnapPoint2D does. The overload with three arrays is the opposite: it takes a geometry and
    // refuses the sketch.
    EXPECT_EQ(Localization::GetPlaneData(point, plane), E_UNEXPECTED);

    GetSketcherOptions().kind = SettingsKind::None;
    Snap(position, E_UNEXPECTED);
    for (const char* message : {"Entry pointer is null", "NULL handler", "Settings are null"})
        EXPECT_TRUE(ErrorLog().Contains(message)) << message;
}

TEST_F(LocalizationToolboxTest, AGeometryLeadsToItsPlaneInSpace)
{
    Vec3 origin, h, v;
    ASSERT_EQ(Localization::GetPlaneData(GetSketch().AddPoint({1, 1}), origin.data(), h.data(), v.data()), S_OK);

    Vec3 point;
    Vec3f vector;
    Localization::PointFrom2DTo3D(Vec2(2, 3).data(), origin.data(), h.data(), v.data(), point.data());
    Localization::VectorFrom2DTo3D(Vec2(2, 3).data(), h.data(), v.data(), vector.data());
    // The plane's origin adds its x of 5 to the point but not to the vector. The raise of 101
    // shows in neither, so the plane data is that of the sketch before placement.
    EXPECT_EQ(point, Vec3(5, 2, 3));
    EXPECT_EQ(vector, Vec3f(0, 2, 3));
    EXPECT_EQ(Localization::GetPlaneData(&GetSketch(), origin.data(), h.data(), v.data()), E_NOINTERFACE);
}

TEST_F(LocalizationToolboxTest, ThePointerIsWhereTheLatestEventInTheMainViewpointWas)
{
    ZUKViewer& viewer = GetViewer();
    Vec2 pixel;
    EXPECT_EQ(Localization::GetMouseDevicePosition(nullptr, pixel.data()), E_INVALIDARG);
    // No event has reached the viewer yet, so there is no position to give.
    EXPECT_EQ(Localization::GetMouseDevicePosition(&viewer, pixel.data()), E_FAIL);

    Move({20, 10});
    ASSERT_EQ(Localization::GetMouseDevicePosition(&viewer, pixel.data()), S_OK);
    EXPECT_TRUE(IsNear(pixel, {600, 450}, 1e-3));

    // The new event carries the same pixel but null in place of the other objects, and a pixel
    // alone is not enough.
    viewer.GetMouseDevice().SetCurrentEvent(
        ZUKNew<ZUKViewerEvent>(&viewer, nullptr, ZUKNew<ZUKMouseEvent>(pixel), nullptr));
    EXPECT_EQ(Localization::GetMouseDevicePosition(&viewer, pixel.data()), E_FAIL);
}

} // namespace
