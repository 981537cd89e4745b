/*
 * Checks which lines, ground, label and colours an adaptive 3D grid draws, and which steps it
 * reports, as the view changes. The tests show a grid in the fixture's interactive set, or draw a
 * bare grid representation, aim a camera of known width, and sort the recorded figures into a
 * Picture whose contents are compared with values worked out by hand. A face-on view 400 wide
 * shows one model unit per millimetre of the window, which makes cell sizes on screen easy to
 * follow. Steps depend on the camera, so the tests aim it before they look at steps or reports.
 */
#include "support/Workbench.h"
#include "view/standin/RecordingRender.h"
#include "view/standin/SvgRender.h"

#include <ZUK3DGrid.h>
#include <ZUK3DGridRep.h>
#include <ZUKISO.h>

#include <random>

using namespace plexor;

namespace
{

using Figure = RecordingRender::Figure;

// Keeps the notifications in call order, so a test sees how often a step was reported and not just
// the latest one. The overrides can be private because the base class calls them virtually.
class WatchedGrid : public ZUK3DGrid
{
public:
    using ZUK3DGrid::ZUK3DGrid;

    std::vector<Vec2> reports;
    int hidings = 0;

private:
    void OnAdaptativeGridModified(double uStep, double vStep) override { reports.emplace_back(uStep, vStep); }
    void OnAdaptativeGridHide() override { ++hidings; }
};

// Differs from the recording render in nothing but its class. A shown grid leaves no primary lines
// in it, so the grid has to recognise it by that class.
class ZUKPickingRender : public RecordingRender
{
    ZUK_CLASS(ZUKPickingRender, RecordingRender);

public:
    using RecordingRender::RecordingRender;
};

// Sorts recorded figures by the part they play in a grid. It copies them, which lets the picture
// outlive the render that Draw() destroys on return.
struct Picture
{
    explicit Picture(const RecordingRender& render)
    {
        for (const Figure& figure : render.GetFigures())
        {
            // What is neither text nor an area is taken for a line, solid for primary and any
            // other line type for graduations. Of several texts the last one is kept.
            if (figure.kind == RecordingRender::Kind::Text)
                label = figure.text;
            else if (figure.kind == RecordingRender::Kind::Area)
                ground.push_back(figure);
            else
                (figure.attributes.GetLineType() == ZUKLineType::Solid ? primary : graduations).push_back(figure);
        }
    }

    /// Whether the primary lines reach all round that box of the XY plane.
    bool Covers(Vec2 low, Vec2 high) const
    {
        // Grows with the coordinates: (-203, -143) and (197, 157) have norms that add up to about
        // 500, which gives 5e-7.
        const double slack = 1e-9 * (Norm(low) + Norm(high));
        const auto reaches = [&](int axis, double bound, double sense)
        {
            // Both ends must lie at or past the bound, so a line that merely crosses it does not
            // count. For bound -203 and sense -1, a line at x = -205 gives 2 and passes, one at x
            // = -200 gives -3 and fails. With no primary lines the answer is false.
            return std::any_of(primary.begin(), primary.end(),
                               [&](const Figure& line) {
                                   return sense * (line.points[0][axis] - bound) >= -slack &&
                                          sense * (line.points[1][axis] - bound) >= -slack;
                               });
        };
        return reaches(0, low.x(), -1) && reaches(1, low.y(), -1) && reaches(0, high.x(), 1) && reaches(1, high.y(), 1);
    }

    std::vector<Figure> primary;
    std::vector<Figure> graduations;
    std::vector<Figure> ground;
    std::string label;
};

/// A window of 400 x 300 mm, with an interactive set of its own.
class Grid : public testing::Test, public WorkbenchWatch
{
protected:
    Grid() { _ISO->AddViewer(_Viewer); }

    // Unit and graduations serve both directions. The grid is not shown yet; the test has to call
    // Show().
    ZUKHandle<WatchedGrid> NewGrid(double unit, int graduations, const ZUKMathTransformation* site = nullptr)
    {
        return ZUKNew<WatchedGrid>(*_ISO, Vec3(), Vec3(1, 0, 0), Vec3(0, 1, 0), unit, graduations, 1, site);
    }

    // The window is 4:3, so a width of 400 around (5, 5) spans x from -195 to 205 and y from -145
    // to 155.
    static ZUKCamera FaceOn(Vec2 centre, double width)
    {
        ZUKCamera camera;
        camera.eye = {centre.x(), centre.y(), 1000};
        camera.width = width;
        return camera;
    }

    void Look(const ZUKCamera& camera) { _Viewer->GetMain3DViewpoint()->SetCamera(camera); }

    // Without an argument the whole set is drawn; a given representation is drawn alone and need
    // not belong to the set. A new render per call keeps figures of earlier drawings out of the
    // counts.
    template <class Render = RecordingRender>
    Picture Draw(ZUKRep* rep = nullptr)
    {
        Render render(&_Viewer->GetSupport(), *_Viewer->GetMainViewpoint());
        rep ? render.Draw(*rep) : _ISO->Draw(render);
        return Picture(render);
    }

    // 1600 x 1200 pixels at 4 per millimetre make the 400 x 300 mm.
    ZUKHandle<ZUK3DViewer> _Viewer = ZUKNew<ZUK3DViewer>(ZUKSupport(1600, 1200, 4));
    ZUKHandle<ZUKISO> _ISO = ZUKNew<ZUKISO>();
};

} // namespace

TEST_F(Grid, StepsFollowTheZoomAndAreReportedOncePerLevel)
{
    const auto grid = NewGrid(100, 10);
    grid->Show();

    Look(FaceOn({5, 5}, 400));
    Look(FaceOn({5, 5}, 420));
    Look(FaceOn({5, 5}, 400));
    // In x the view meets the cells from -200 to 300, which is 5; 2 more and a closing line make 8
    // lines. In y it is 4 + 2 + 1 = 7.
    EXPECT_EQ(Draw().primary.size(), 15);
    // Ten graduations in each of the 7 and 6 cells, with the closing positions, give 71 + 61.
    EXPECT_EQ(Draw().graduations.size(), 132);

    Look(FaceOn({5, 5}, 40));
    EXPECT_EQ(Draw().primary.size(), 16);
    EXPECT_EQ(Draw().graduations.size(), 142);
    // The widths 400, 420 and 400 share one step and leave a single entry; the width 40 adds the
    // second.
    EXPECT_EQ(grid->reports, (std::vector<Vec2>{{100, 100}, {10, 10}}));

    grid->SetAdaptativeLimits(1, 100);
    Look(FaceOn({5, 5}, 0.01));
    Look(FaceOn({5, 5}, 1e5));
    // With the limits set, a view 0.01 wide goes no finer than 10 and one 1e5 wide no coarser than
    // 100. The second {10, 10} shows that a step may be reported again once the limits have
    // changed.
    EXPECT_EQ(grid->reports, (std::vector<Vec2>{{100, 100}, {10, 10}, {10, 10}, {100, 100}}));

    grid->SetAdaptative(0);
    Look(FaceOn({5, 5}, 40));
    EXPECT_EQ(grid->reports.size(), 4);
}

TEST_F(Grid, EachDirectionAdaptsByItsOwnGraduations)
{
    const struct
    {
        // The U side stays at unit 100 with 10 graduations, the V unit at 40. Two V graduations
        // give 40 / 2 = 20, and 0 makes V take the step of U. With 1 or -3 neither direction is
        // refined, so U keeps its 100 as well.
        int vGraduations;
        Vec2 steps;
    } cases[] = {{2, {10, 20}}, {0, {10, 10}}, {1, {100, 40}}, {-3, {100, 40}}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.vGraduations);
        const auto grid = ZUKNew<WatchedGrid>(*_ISO, Vec3(), Vec3(1, 0, 0), Vec3(0, 1, 0), 100, 10, 40,
                                              each.vGraduations, 1, nullptr);
        grid->Show();
        Look(FaceOn({5, 5}, 40));
        EXPECT_EQ(grid->reports, std::vector{each.steps});

        const std::vector<Figure> lines = Draw().primary;
        ASSERT_GE(lines.size(), 4);
        // Lines at successive U positions are recorded first and those along V last, so the front
        // pair differs in x and the back pair in y. The check for 4 lines guards these accesses.
        EXPECT_EQ(lines[1].points[0].x() - lines[0].points[0].x(), each.steps.x());
        EXPECT_EQ(lines.rbegin()[0].points[0].y() - lines.rbegin()[1].points[0].y(), each.steps.y());
        grid->Hide();
    }
}

TEST_F(Grid, NothingIsReportedWithoutAPlaneOrWithTwoViewers)
{
    const auto flat = NewGrid(100, 10);
    // The second direction is opposite to the first, so the two span no plane and there is nothing
    // to draw or report.
    flat->SetDirections(Vec3(1, 0, 0), Vec3(-1, 0, 0));
    flat->Show();

    const auto second = ZUKNew<ZUK3DViewer>(ZUKSupport(1600, 1200, 4));
    _ISO->AddViewer(second);
    const auto shared = NewGrid(100, 10);

    Look(FaceOn({}, 40));
    EXPECT_TRUE(flat->reports.empty());
    EXPECT_TRUE(Draw().primary.empty());
    EXPECT_TRUE(shared->reports.empty());
}

TEST_F(Grid, ReportsWhatItDrawsWhereItsSitePutsIt)
{
    const ZUKMathTransformation onYZ(ZUKMathPlane({}, {0, 1, 0}, {0, 0, 1}));
    const auto grid = NewGrid(100, 10, &onYZ);
    grid->SetGroundMode(1);
    grid->Show();
    // The site turns the grid's plane into YZ. Seen along X at width 40, it must give the same
    // step and the same 16 lines as the unplaced grid in a face-on view of that width.
    Look({ZUKProjectionType::Parallel, {1000, 5, 5}, {-1, 0, 0}, {0, 0, 1}, 1000, 40});
    EXPECT_EQ(grid->reports, (std::vector<Vec2>{{10, 10}}));
    EXPECT_EQ(Draw().primary.size(), 16);

    Look(FaceOn({5, 5}, 400));
    const Picture edgeOn = Draw();
    // From above, the YZ plane is seen edge-on and shrinks to one line as long as the window is
    // high: 300 at one unit per millimetre.
    ASSERT_EQ(edgeOn.primary.size(), 1);
    EXPECT_NEAR(Distance(edgeOn.primary[0].points[0], edgeOn.primary[0].points[1]), 300, 1e-9);
    EXPECT_EQ(edgeOn.label, "");
    EXPECT_TRUE(edgeOn.ground.empty());
}

TEST_F(Grid, AHiddenGridStaysHiddenAfterAnimations)
{
    const auto grid = NewGrid(100, 10);
    // Given a viewer, Show() leaves the grid out of the set until the animation has run. Asking
    // twice must not leave a second request that brings the grid back after Hide().
    grid->Show(_Viewer);
    grid->Show(_Viewer);
    EXPECT_FALSE(_ISO->IsMember(grid));
    _Viewer->AnimateTo(FaceOn({}, 400));
    EXPECT_TRUE(_ISO->IsMember(grid));
    EXPECT_TRUE(Draw<ZUKPickingRender>().primary.empty());

    const auto copy = ZUKNew<ZUK3DGrid>(*grid);
    grid->Hide();
    grid->Hide();
    _Viewer->AnimateTo(FaceOn({}, 300));
    // The copy exists by now, so the empty picture also shows that copying a shown grid does not
    // show the copy.
    EXPECT_TRUE(Draw().primary.empty());
    EXPECT_EQ(grid->hidings, 1);

    copy->Show();
    EXPECT_FALSE(Draw().primary.empty());

    // It outlives its viewer and its set.
    _ISO.Reset();
    _Viewer.Reset();
    grid->SetAdaptative(1);
    grid->Show();
    grid->SetAdaptative(0);
}

TEST_F(Grid, SmallCellsAreHiddenOrMerged)
{
    Look(FaceOn({-3, 7}, 400));
    // Cells of 0.5 mm on screen are too small for the default patch size, so nothing is drawn
    // until they are merged.
    const auto rep = ZUKNewGraphic<ZUK3DGridRep>(Vec3(), Vec3(1, 0, 0), Vec3(0, 1, 0), 0.5, 0.5, 1, 1);
    EXPECT_TRUE(Draw(rep.get()).primary.empty());

    rep->SetPatchDimMode(ZUKSktGridRepEnums::MergeSmallCells);
    EXPECT_TRUE(Draw(rep.get()).primary.empty()) << "until it is redrawn";
    rep->Redraw();
    const Picture merged = Draw(rep.get());
    ASSERT_TRUE(merged.Covers({-203, -143}, {197, 157}));
    // Five cells of 0.5 become one of 2.5, and the remainder check below holds the merged lines to
    // multiples of 2.5 from the origin.
    EXPECT_EQ(merged.primary[1].points[0].x() - merged.primary[0].points[0].x(), 2.5);
    EXPECT_EQ(std::fmod(merged.primary[0].points[0].x(), 2.5), 0);

    // An adaptive grid that cannot adapt, with cells that are narrow but large.
    rep->SetPatchDimMode(ZUKSktGridRepEnums::Adaptive);
    rep->SetVUnit(50);
    rep->Redraw();
    EXPECT_TRUE(Draw(rep.get()).Covers({-203, -143}, {197, 157}));
}

TEST_F(Grid, NoMoreThan1499LinePositionsAreDrawn)
{
    const auto rep = ZUKNewGraphic<ZUK3DGridRep>(Vec3(), Vec3(1, 0, 0), Vec3(0, 1, 0), 1, 1, 1, 1);
    // At this zoom a cell measures 400 / 853.2, about 0.47 mm, so the patch size must go below
    // that or the cells would be hidden before the line limit matters.
    rep->SetPatchSizeOnScreen(0.1F);
    rep->Redraw();

    // 854 + 2 positions along U and 641 + 2 along V, each with a closing line; then one more along U.
    Look(FaceOn({0, 0.5}, 853.2));
    EXPECT_EQ(Draw(rep.get()).primary.size(), 1501);
    // Moving the centre by 0.5 makes x span -426.1 to 427.1, which is 855 cells instead of 854.
    // With the margins that is 857 + 643 = 1500 positions, and the whole grid is dropped.
    Look(FaceOn({0.5, 0.5}, 853.2));
    EXPECT_EQ(Draw(rep.get()).primary.size(), 0);
}

TEST_F(Grid, TheLabelShowsTheStepsAndMayFade)
{
    SetClock(100);
    // The temporary handle is gone after this statement; the set keeps the shown grid alive.
    NewGrid(100, 10)->Show();
    Look(FaceOn({}, 400));
    EXPECT_EQ(Draw().label, "Grid size: 100mm x 100mm");
    Look(FaceOn({}, 0.4));
    EXPECT_EQ(Draw().label, "Grid size: 0.1mm x 0.1mm");

    SetClock(103);
    EXPECT_NE(Draw().label, "");
    const ScopedSwitch transient("SKU_ADAPTATIVE_TRANSIENT_GRID_SIZE");
    // The clock stands 3 past the last step change. The view below changes the step, which brings
    // the label back.
    EXPECT_EQ(Draw().label, "");
    Look(FaceOn({}, 40));
    EXPECT_NE(Draw().label, "");
    SetClock(std::nullopt);
}

TEST_F(Grid, ColoursSuitTheBackground)
{
    const auto grid = NewGrid(100, 10);
    grid->SetGroundMode(1);
    grid->Show();
    _Viewer->SetBackgroundColor({0.1F, 0.1F, 0.25F});
    ASSERT_EQ(Draw().ground.size(), 1);
    EXPECT_EQ(Draw().ground[0].attributes.GetColor(), (ZUKColor{229, 229, 229})) << "without a current window";
    EXPECT_TRUE(Draw().primary[0].attributes.IsLowIntensity());

    const ScopedSwitch follow("SKTGRID_ORNIX_COL");
    const Workbench bench;
    bench.GetViewer().SetBackgroundColor({1, 1, 1});
    grid->Show();
    // The white background of the bench's viewer now decides, although the drawing still goes
    // through _Viewer, whose background stays dark.
    EXPECT_EQ(Draw().ground[0].attributes.GetColor(), (ZUKColor{25, 25, 25}));
    EXPECT_EQ(Draw().primary[0].attributes.GetColor(), (ZUKColor{40, 88, 99}));
    EXPECT_EQ(Draw().graduations[0].attributes.GetColor().blue, 74);

    const ScopedSwitch contrast("SKTGRID_HIGH_CONTRAST");
    EXPECT_EQ(Draw().primary[0].attributes.GetColor().blue, 150);
}

TEST_F(Grid, TheGroundCoversAWideViewOfAFineGrid)
{
    // Ten thousand million units across: more line positions than an int counts.
    const auto grid = NewGrid(1e-5, 10);
    grid->SetGroundMode(1);
    grid->Show();
    const double width = 1e6;
    Look(FaceOn({}, width));
    const Picture picture = Draw();
    ASSERT_EQ(picture.ground.size(), 1);

    Vec2 low(std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
    Vec2 high = -low;
    for (const Vec3& vertex : picture.ground[0].points)
    {
        low = {std::min(low.x(), vertex.x()), std::min(low.y(), vertex.y())};
        high = {std::max(high.x(), vertex.x()), std::max(high.y(), vertex.y())};
    }
    // Half the width and half the height of the 4:3 view, 500000 and 375000, less a millionth.
    const Vec2 reach = Vec2(width / 2, width * 3 / 8) * (1 - 1e-6); // the vertices are floats
    EXPECT_LE(low.x(), -reach.x());
    EXPECT_LE(low.y(), -reach.y());
    EXPECT_GE(high.x(), reach.x());
    EXPECT_GE(high.y(), reach.y());
}

TEST_F(Grid, InAPictureTheGroundAndTheLinesLetWhatIsUnderThemShow)
{
    const auto grid = NewGrid(100, 10);
    grid->SetGroundMode(1);
    grid->Show();
    SvgRender render(*_Viewer);
    _ISO->Draw(render);
    const std::string document = render.GetDocument();
    // #e5 is 229, the grey of ColoursSuitTheBackground. The search expects the opacity right after
    // the colour, so it relies on the order in which SvgRender writes attributes.
    EXPECT_NE(document.find(R"(fill="#e5e5e5" opacity=)"), std::string::npos);
    EXPECT_NE(document.find(R"(stroke="#ffffff" opacity=)"), std::string::npos);
}

TEST_F(Grid, AnyViewOfAnySpacingEndsAndAUsableOneCoversAFaceOnView)
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    // The first six units, and the first three graduations below, count as usable in the coverage
    // check; keep usable values in front when adding to either list.
    const double units[] = {100, 1, 0.3, 1e-3, 1e5, 1e-7, 1e-44, 1e30, 1e300, 0, -10, Infinity, std::nan("")};
    const int graduations[] = {10, 2, 5, 1, 0, -3, 1000, std::numeric_limits<int>::max()};
    std::mt19937_64 random(8);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };

    for (int index = 0; index < 1500; ++index)
    {
        const std::size_t unit = random() % std::size(units);
        const std::size_t graduation = random() % std::size(graduations);
        const auto grid = NewGrid(units[unit], graduations[graduation]);
        grid->SetGroundMode(index % 2);
        grid->SetAdaptative(index % 5 != 0);
        grid->Show();

        const double width = std::pow(10, uniform(-3, 6));
        const Vec2 centre = Vec2{uniform(-1, 1), uniform(-1, 1)} * (index % 3 == 0 ? 5e4 : width);
        // Half the views are face-on; the others lie between 1 and 1e-7 radians from edge-on.
        const double tilt = random() % 2 == 0 ? 0 : ZUKPI / 2 - std::pow(10, uniform(-7, 0));
        ZUKCamera camera = FaceOn(centre, width);
        camera.projection = random() % 2 == 0 ? ZUKProjectionType::Parallel : ZUKProjectionType::Perspective;
        camera.focus = 2 * width;
        camera.nearPlane = width / 100;
        camera.farPlane = 100 * width;
        camera.sight = {0, std::sin(tilt), -std::cos(tilt)};
        camera.eye = Vec3(centre.x(), centre.y(), -1e-4) - camera.focus * camera.sight;
        Look(camera);

        const Picture picture = Draw();
        // Twice the 1501 lines of the largest grid in NoMoreThan1499LinePositionsAreDrawn is 3002,
        // which stays below this bound.
        ASSERT_LT(picture.primary.size() + picture.graduations.size(), 3004) << index;
        if (tilt == 0 && grid->IsAdaptative() && unit < 6 && graduation < 3)
        {
            const Vec2 reach(width / 2, width * 3 / 8);
            ASSERT_TRUE(picture.Covers(centre - reach, centre + reach))
                << index << ": unit " << units[unit] << ", width " << width;
        }
        // Keeps this grid out of the next round's picture.
        grid->Hide();
    }
}
