/*
 * Checks what the sketching assistant draws while a shape is pending. Each test plays a script of
 * commands and pointer moves, takes the picture as a list of figures, and looks for lines,
 * circles, strokes and texts at computed places. Pointer positions are mostly a little off the
 * exact spot, so a match also proves that the position was snapped. Script state carries on from
 * one call to the next within a test, so later moves continue the command begun earlier. The
 * closing tests compare whole pictures on different planes and cover the grid text and snapshot
 * files.
 */
#include "Drawing.h"

#include "sketch/standin/SketchGeometry.h"

#include <ZUKIDecoderManager.h>
#include <ZUKIVisu.h>

#include <filesystem>
#include <fstream>

using namespace plexor;

namespace
{

using Texts = std::vector<std::string>;

constexpr ZUKColor White{255, 255, 255};

class AssistantDisplayTest : public WorkbenchTest
{
protected:
    // The grid adds a text of its own, which would upset the comparisons of texts.
    AssistantDisplayTest() { Play("set show-grid off"); }

    Drawing After(const std::string& script)
    {
        Play(script);
        return Drawing(*this);
    }

    // Symbols sit 3 screen millimetres left of and above their position: with 0.8 units each, the
    // one for (20, 70) is centred on (17.6, 72.4).
    static Vec2 SymbolCentre(Vec2 position) { return position + Millimetre * Vec2(-3, 3); }
};

TEST_F(AssistantDisplayTest, ALineTurnsBlueWhileItIsHorizontal)
{
    const Drawing horizontal = After("draw line\n click 10 10\n move 50 10.4");
    ASSERT_TRUE(horizontal.FindLine({10, 10}, {50, 10}));
    EXPECT_EQ(horizontal.FindLine({10, 10}, {50, 10})->attributes.GetColor(), (ZUKColor{40, 140, 225}));
    // The vertical coordinate comes first. It reads 10.00 and not 10.40, so the readout shows the
    // snapped position.
    EXPECT_EQ(horizontal.GetTexts(), (Texts{"10.00", "50.00"}));

    const Drawing free = After("move 50 33");
    ASSERT_TRUE(free.FindLine({10, 10}, {50, 33}));
    EXPECT_EQ(free.FindLine({10, 10}, {50, 33})->attributes.GetColor(), White);
    EXPECT_FALSE(free.FindLine({10, 10}, {50, 10}));
}

TEST_F(AssistantDisplayTest, ParallelLinesAreJoinedAndTheParentIsHighlighted)
{
    // The end snaps to (60, 30), which gives the new line A's slope of 1/2. The midpoints (40, 20)
    // and (30, 50) have (35, 35) between them; the joining line crosses there at right angles,
    // from (42, 21) to (28, 49).
    const Drawing parallel = After("line A 10 40 50 60\n draw line\n click 20 10\n move 59.9 30.2");
    EXPECT_TRUE(parallel.FindLine({42, 21}, {28, 49}));
    EXPECT_TRUE(parallel.HasStrokes({35, 35}, {2, 1}));
    EXPECT_EQ(parallel.FindLine({42, 21}, {28, 49})->attributes.GetColor(), GetSketcherOptions().assistantColor);
    EXPECT_NE(parallel.FindLine({10, 40}, {50, 60})->attributes.GetColor(), White);

    EXPECT_EQ(After("move 70 17").FindLine({10, 40}, {50, 60})->attributes.GetColor(), White);
}

TEST_F(AssistantDisplayTest, ARefusedPositionShowsTheErrorCursorOverTheLastPreview)
{
    // The error cursor's disc is centred on (8.4, 11.6) with radius 1.6.
    const Vec2 disc = Vec2(10, 10) + Millimetre * Vec2(-2, 2);
    // The last move puts the end on the start, which is refused, so the preview stays at the last
    // accepted end (50, 33).
    const Drawing refused = After("draw line\n click 10 10\n move 40 22\n move 50 33\n move 10 10 free");
    const Figure* cursor = refused.FindCircle(disc, 2 * Millimetre, FigureKind::Area);
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->attributes.GetColor(), (ZUKColor{255, 0, 0}));
    EXPECT_TRUE(refused.FindLine({10, 10}, {50, 33}));
    EXPECT_EQ(refused.GetTexts(), Texts{});
}

TEST_F(AssistantDisplayTest, NothingShowsBeforeThePointerHasMoved)
{
    // The count with no command running is the baseline, since the empty sketch has figures of its
    // own.
    const std::size_t sketchAlone = Drawing(*this).figures.size();
    EXPECT_EQ(After("draw line").figures.size(), sketchAlone);
    EXPECT_EQ(After("move 30 17\n cancel").figures.size(), sketchAlone);
}

TEST_F(AssistantDisplayTest, PointsOnCurvesShowTheirSymbolAndTheMissingPiece)
{
    Play("point P 20 70\n line A 10 20 40 50\n arc C -50 -50 30 0 90\n draw line");
    EXPECT_TRUE(After("move 20.3 70.2").FindCircle(SymbolCentre({20, 70}), Millimetre, FigureKind::Area));

    const Drawing onLine = After("move 15.2 24.8");
    EXPECT_TRUE(onLine.FindCircle(SymbolCentre({15, 25}), Millimetre, FigureKind::Polygon));
    // (15, 25) lies between the ends of A, so there is no piece to add; (70, 80) lies past the end
    // (40, 50) and gets one.
    EXPECT_FALSE(onLine.FindLine({10, 20}, {15, 25}));
    EXPECT_TRUE(After("move 70.2 79.8").FindLine({40, 50}, {70, 80}));

    // Both moves are 30 from the arc's centre: the offset (18, 24) is on the arc, (-18, -24) is
    // opposite. The missing piece runs from (-50, -20) the long way round to (-20, -50).
    Play("move -32 -26\n move -68 -74");
    const Figure* missing = nullptr;
    // Kept in a variable because FindLine returns a pointer into its figures.
    const Drawing offArc(*this);
    ASSERT_TRUE(missing = offArc.FindLine({-50, -20}, {-20, -50}));
    EXPECT_TRUE(Drawing::IsAt(missing->points.front(), {-50, -20})) << "it runs on from the arc's end";
}

TEST_F(AssistantDisplayTest, AlignmentsAreDottedLinesAndBothOfACombinationShow)
{
    // The pointer snaps to (20, 30), which shares its x with P and its y with Q, so each of them
    // gets a line.
    const Drawing drawing = After("point P 20 70\n point Q 60 30\n draw line\n move 20.4 30.3");
    for (const Vec2 point : {Vec2(20, 70), Vec2(60, 30)})
    {
        const Figure* line = drawing.FindLine(point, {20, 30});
        ASSERT_TRUE(line) << point;
        EXPECT_EQ(line->attributes.GetLineType(), ZUKLineType::Dotted);
    }
}

TEST_F(AssistantDisplayTest, PerpendicularLinesAreCarriedOnToTheirCorner)
{
    // A lies on y = x - 20 and the new line on y = 60 - x. They meet at (40, 20), beyond the end
    // of both, so each is extended to there.
    const Drawing drawing = After("line A 50 30 80 60\n draw line\n click 10 50 free\n move 25.2 35.2");
    // The right-angle sign has sides of 2.5 millimetres, or 2 units. Along the diagonals that is
    // about 1.414 in x and in y, which puts its two ends level with each other above the corner.
    const double leg = 2.5 * Millimetre / std::sqrt(2);
    EXPECT_TRUE(drawing.FindLine({50, 30}, {40, 20}));
    EXPECT_TRUE(drawing.FindLine({25, 35}, {40, 20}));
    EXPECT_TRUE(drawing.FindLine({40 - leg, 20 + leg}, {40 + leg, 20 + leg}));
}

TEST_F(AssistantDisplayTest, ALineShowsWhereItTouchesACircleOrAnEllipse)
{
    // The circle's top is (50, 40) and the ellipse's bottom is (-50, 20), so the level lines at
    // heights 40 and 20 touch them there.
    Play("set detect-internal off\n set detect-alignment off\n circle C 50 30 10\n ellipse E -50 30 20 10 0");
    EXPECT_TRUE(After("draw line\n click 20 40 free\n move 80 40.3").HasStrokes({50, 40}, {1, 0}));
    EXPECT_TRUE(After("draw line\n click -90 20 free\n menu -50 20.3\n choose Tangent\n move -15 20.3")
                    .HasStrokes({-50, 20}, {1, 0}));
}

TEST_F(AssistantDisplayTest, APendingCircleIsNotTakenForALine)
{
    Play("line A 10 60 90 60\n circle C -50 30 10");
    // The pointer is 20.06 from the centre (40, 40); snapped to radius 20, the circle touches A at
    // (40, 60). Below, 15.08 becomes 15, and 55 - 15 meets the top of C at height 40.
    EXPECT_TRUE(After("draw circle\n click 40 40 free\n move 52.1 24").HasStrokes({40, 60}, {1, 0}));
    EXPECT_TRUE(After("draw circle\n click -50 55 free\n move -41 67.1").HasStrokes({-50, 40}, {1, 0}));
}

TEST_F(AssistantDisplayTest, ConcentricCirclesAndALineThroughACentreMarkTheCentre)
{
    Play("set detect-alignment off\n circle C 35 35 12");
    // The two clicks are 20 from C's centre (35, 35) and the pointer is 19.94 from it, so the
    // circle through all three snaps to being concentric with C.
    const Drawing concentric = After("draw circle-3\n click 55 35 free\n click 35 55 free\n move 21 20.8");
    EXPECT_TRUE(concentric.FindCircle({35, 35}, 20));
    EXPECT_TRUE(concentric.FindCircle({35, 35}, Millimetre, FigureKind::Polygon));

    // The menu is opened on C at (47, 35). (65, 50) is halfway from (95, 65) to the centre, so the
    // rest of the way is drawn as a separate line.
    const Drawing normal = After("draw line\n click 95 65 free\n menu 47 35\n choose Perpendicular\n move 65 50");
    EXPECT_TRUE(normal.FindLine({65, 50}, {35, 35}));
    EXPECT_TRUE(normal.FindCircle({35, 35}, Millimetre, FigureKind::Area));
}

TEST_F(AssistantDisplayTest, AnArcAcrossItsSeamIsCompletedOnlyForAPointOffIt)
{
    Play("arc C 40 40 25 270 90\n draw line");
    // Both positions are 25 from the centre, at about 37 and 323 degrees, on either side of the
    // seam at 0. The topmost circle figure is then the arc itself, which starts at 270 degrees in
    // (40, 15).
    for (const char* onArc : {"move 60 55", "move 60 25"})
        EXPECT_TRUE(Drawing::IsAt(After(onArc).FindCircle({40, 40}, 25)->points.front(), {40, 15})) << onArc;
    // At about 143 degrees the pointer is off the arc, so the completing piece lies on top; it
    // begins where the arc ends, in (40, 65).
    EXPECT_TRUE(Drawing::IsAt(After("move 20 55").FindCircle({40, 40}, 25)->points.front(), {40, 65}));
}

TEST_F(AssistantDisplayTest, ALineTouchesASplineWhereItsLocusDoes)
{
    // The three points are symmetric about x = 35, so the tangent at the middle one is level and a
    // line at height 45 touches the spline there.
    Play("spline S 5 20 35 45 65 20\n draw line\n click 10 45 free\n menu 35 45\n choose Tangent");
    EXPECT_TRUE(After("move 60 45.2").HasStrokes({35, 45}, {1, 0}));
}

TEST_F(AssistantDisplayTest, ALineTouchesAParabolaAndAHyperbolaAtTheirApex)
{
    // These clicks fit y = 40 - (x - 40)² / 40, with its apex in (40, 40). The menu position (50,
    // 37.5) is on that curve.
    Play("draw parabola\n click 40 30 free\n click 40 40 free\n click 60 30 free\n click 20 30 free");
    Play("draw line\n click 10 40 free\n menu 50 37.5\n choose Tangent");
    EXPECT_TRUE(After("move 70 40.2").HasStrokes({40, 40}, {1, 0}));

    // The curve has its centre in (-40, -60), a focus in (-40, -30) and its apex in (-40, -40). At
    // x = -30 its height is about -38.1, which is where the menu is opened.
    Play("draw hyperbola\n click -40 -30 free\n click -40 -60 free\n click -40 -40 free");
    Play("click -10 -26.7 free\n click -70 -26.7 free");
    Play("draw line\n click -70 -40 free\n menu -30 -38.1\n choose Tangent");
    EXPECT_TRUE(After("move -10 -40.2").HasStrokes({-40, -40}, {1, 0}));
}

TEST_F(AssistantDisplayTest, ACandidateThatWillNotBeCreatedCarriesAMark)
{
    Play("line A 10 40 50 60\n draw line\n click 20 10");
    const std::size_t unmarked = After("move 59.9 30.2").figures.size();
    // The same line is drawn again with constraint creation off, so the two counts differ by the
    // mark alone.
    const Drawing marked = After("set geometric-constraints off\n draw line\n click 20 10\n move 59.9 30.2");
    EXPECT_TRUE(marked.HasStrokes({35, 35}, {2, 1}));
    EXPECT_EQ(marked.figures.size(), unmarked + 1);
}

TEST_F(AssistantDisplayTest, AnAxisIsDottedAlongItsWholeLength)
{
    const auto isDotted = [](const Figure& figure) { return figure.attributes.GetLineType() == ZUKLineType::Dotted; };
    const Drawing drawing = After("draw line\n move 0.2 30");
    // Only the axis alignment is dotted here, so the first dotted figure is the one wanted.
    const auto axis = std::find_if(drawing.figures.begin(), drawing.figures.end(), isDotted);
    ASSERT_NE(axis, drawing.figures.end());
    EXPECT_EQ(axis->points.front().x(), 0);
    // The line passes 100,000 units both ways and so has no visible end.
    EXPECT_LT(axis->points.front().y(), -1e5);
    EXPECT_GT(axis->points.back().y(), 1e5);
}

TEST_F(AssistantDisplayTest, ADirectionShowsAnArrowInPlaceOfTheCursor)
{
    const Drawing drawing = After("draw conic-tangents\n click 15 15 free\n move 45 55 free");
    // The pointer offset (30, 40) has the direction (0.6, 0.8). The arrow is 15 millimetres or 12
    // units long whatever the pointer's distance, and ends in (22.2, 24.6).
    EXPECT_TRUE(drawing.FindLine({15, 15}, Vec2(15, 15) + 15 * Millimetre * Vec2(0.6, 0.8)));
    EXPECT_EQ(drawing.GetTexts(), Texts{});
}

TEST_F(AssistantDisplayTest, ALineAlreadyInTheSketchIsBlueOnlyWhileItIsLevel)
{
    const auto isBlue = [](const Figure& figure) { return figure.attributes.GetColor() == ZUKColor{40, 140, 225}; };
    // The slanted move comes first, so the line has to change colour when it snaps level.
    const Drawing level = After("draw plain-line\n click 30 30 free\n move 50 45\n move 60 30.3");
    EXPECT_TRUE(std::any_of(level.figures.begin(), level.figures.end(), isBlue));
    const Drawing tilted = After("move 60 47");
    EXPECT_TRUE(std::none_of(tilted.figures.begin(), tilted.figures.end(), isBlue));
}

TEST_F(AssistantDisplayTest, ATypedValueCombinesWithADisplayedCandidate)
{
    // A point at distance 50 from (10, 10) and on the vertical x = 40 is (40, 50), since 30 and 40
    // give 50. The pointer has to satisfy both the typed length and line A.
    const Drawing drawing =
        After("line A 40 20 40 90\n draw line\n click 10 10 free\n move 30 33\n type Length_Value 50\n move 40.2 50.2");
    EXPECT_TRUE(drawing.FindLine({10, 10}, {40, 50}));
    EXPECT_TRUE(drawing.FindCircle(SymbolCentre({40, 50}), 1.5 * Millimetre));
}

TEST_F(AssistantDisplayTest, OnlyAnArcShowsItsRadii)
{
    const Drawing arc = After("draw arc\n click 30 30 free\n click 50 45 free\n move 23 54 free");
    EXPECT_TRUE(arc.FindCircle({30, 30}, 25));
    ASSERT_TRUE(arc.FindLine({30, 30}, {50, 45}));
    EXPECT_EQ(arc.FindLine({30, 30}, {50, 45})->attributes.GetLineType(), ZUKLineType::Dotted);
    EXPECT_TRUE(arc.FindLine({30, 30}, {23, 54}));

    const Drawing circle = After("draw circle\n click 30 30 free\n move 50 45 free");
    EXPECT_TRUE(circle.FindCircle({30, 30}, 25));
    // (55, 30) is the circle's point at angle 0, where a radius to its start would end.
    EXPECT_FALSE(circle.FindLine({30, 30}, {55, 30}));
}

TEST_F(AssistantDisplayTest, AShapeWithoutACurveYetShowsItsGripPoints)
{
    const Drawing drawing = After("draw circle-3\n click 30 30 free\n move 50 45 free");
    const Figure* chord = drawing.FindLine({30, 30}, {50, 45});
    ASSERT_TRUE(chord);
    // Two points do not yet fix a circle, so the figure is a plain segment. Only the clicked point
    // has a marker, not the one under the pointer.
    EXPECT_EQ(chord->points.size(), 2U);
    EXPECT_TRUE(drawing.FindMarker({30, 30}));
    EXPECT_FALSE(drawing.FindMarker({50, 45}));
}

TEST_F(AssistantDisplayTest, APendingConstructionLineIsDashed)
{
    GetSketch().SetCreationEltType(ZUK2DEltType::Construction);
    const Drawing drawing = After("draw line\n click 10 10\n move 50 33");
    ASSERT_TRUE(drawing.FindLine({10, 10}, {50, 33}));
    EXPECT_EQ(drawing.FindLine({10, 10}, {50, 33})->attributes.GetLineType(), ZUKLineType::Dashed);
}

TEST_F(AssistantDisplayTest, TheReadoutFollowsTheFinestGridStep)
{
    // A step that the grid cannot snap to gives way as it does when snapping: vertically to the horizontal step.
    const std::pair<const char*, const char*> cases[] = {
        {"100 10", "33.00"}, {"100 10 10 10", "33.000"}, {"1000 1", "33"},          {"0 10", "33.000"},
        {"-5 10", "33.000"}, {"100 0", "33.000"},        {"100 10 -5 10", "33.00"}, {"100 0 1000 1", "33.000"}};
    // The expected texts fit a step of the first number over the second, the optional second pair
    // being the vertical grid. 100/10 gives 10 and two decimals, 10/10 gives 1 and three, 1000/1
    // gives none. In the last case the horizontal step is unusable, and the vertical 1000 does not
    // replace it.
    for (const auto& [grid, text] : cases)
        EXPECT_EQ(After(std::string("set grid ") + grid + "\n draw line\n move 50 33").GetTexts().at(0), text) << grid;

    GetSketcherOptions().showCursorCoordinates = false;
    EXPECT_EQ(After("move 60 33").GetTexts(), Texts{});
}

TEST_F(AssistantDisplayTest, WithoutSettingsNothingIsBuiltAndNoDecoderIsAddedTwice)
{
    // Opened before the representation is built, so that it catches BuildRep's trace line.
    const CapturedTrace trace("OMBRIX_VISU");
    const auto agent = ZUKNew<ZUKSketchingAssistant>("Agent");
    const auto visu = ZUKQuery<ZUKI3DGeoVisu>(agent);
    // With no settings to read, GetRep gives null and logs an error instead of building.
    GetSketcherOptions().kind = SettingsKind::None;
    EXPECT_EQ(visu->GetRep(), nullptr);
    EXPECT_TRUE(ErrorLog().Contains("ON POINTER"));

    GetSketcherOptions() = {};
    EXPECT_NE(visu->GetRep(), nullptr);
    // GetRep has been called twice by now, and the list still has just three decoders.
    EXPECT_EQ(ZUKQuery<ZUKIDecoderManager>(agent)->GetDecoderListSize(), 3);
    EXPECT_TRUE(trace.Contains("ZUKSketchingAssistant3DVisu::BuildRep"));
}

/// The picture of a line being drawn from a line's end, in sketch coordinates.
std::vector<Vec2> PictureOn(const ZUKMathPlane& plane, const ZUKMathTransformation& placement)
{
    Workbench bench(plane, placement);
    bench.Play("set show-grid off\n line A 10 40 50 60\n draw line\n click 20 10\n move 40.2 54.6");
    std::vector<Vec2> points;
    for (const Figure& figure : Drawing(bench).figures)
    {
        // Projects each point onto the placed sketch plane, which turns model coordinates back
        // into sketch coordinates.
        for (const Vec3& point : figure.points)
            points.push_back(placement.ApplyToPlane(plane).Project(point));
    }
    return points;
}

TEST(PictureTest, ASketchOnAnyPlaneLooksLikeOneOnXY)
{
    const std::vector<Vec2> flat = PictureOn({}, {});
    const ZUKMathTransformation placement(ZUKMathPlane({5, 6, 7}, {0, 0, 1}, {1, 0, 0}));
    const std::vector<Vec2> placed = PictureOn(ZUKMathPlane({3, 0, 0}, {0, 1, 0}, {0, 0, 1}), placement);
    // Has to hold before the loop, which uses one index for both lists.
    ASSERT_EQ(placed.size(), flat.size());
    // The tolerance grows with the distance from the origin because some figures run very far out:
    // at 100,000 units it is about 0.1, near the origin 0.0001.
    for (std::size_t i = 0; i < flat.size(); ++i)
        EXPECT_TRUE(IsNear(placed[i], flat[i], 1e-4 + 1e-6 * Norm(flat[i]))) << i;
}

TEST(PictureTest, TheGridIsShownUnlessTurnedOff)
{
    Workbench bench;
    bench.Play("set grid 20 2");
    // Only the horizontal grid is given, and the vertical one takes the same 20.
    EXPECT_EQ(Drawing(bench).GetTexts(), Texts{"Grid size: 20mm x 20mm"});
    bench.Play("set show-grid off");
    EXPECT_EQ(Drawing(bench).GetTexts(), Texts{});
}

TEST(PictureTest, ASnapshotIsAnSvgFileInTheOutputFolder)
{
    // The process number keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / ("plexor-" + std::to_string(getpid()));
    Application application;
    std::ostringstream output;
    ScriptPlayer player(application, output, folder);
    player.Play("line A -50 0 0 50");
    player.Play("snapshot first");

    std::ostringstream svg;
    svg << std::ifstream(folder / "first.svg").rdbuf();
    // The picture has 5 pixels to a unit, its origin at (500, 500) and y pointing down: (-50, 0)
    // becomes (250, 500) and (0, 50) becomes (500, 250).
    EXPECT_NE(svg.str().find("M250.00 500.00L500.00 250.00"), std::string::npos) << svg.str();
    EXPECT_THROW(player.Play("snapshot ../outside"), ScriptError);
    // Here the output folder is an existing plain file, so no snapshot can be put inside it.
    EXPECT_THROW(ScriptPlayer(application, output, folder / "first.svg").Play("snapshot second"), ScriptError);
    std::filesystem::remove_all(folder);
}

} // namespace
