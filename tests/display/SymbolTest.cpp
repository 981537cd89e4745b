/*
 * Checks the constraint symbols, cursors and coordinate readouts of a sketch by drawing them and
 * looking for their strokes. The Create calls fill one shared symbol, Draw() records it in the
 * current view, and the expected positions are given in screen millimetres from the point Here. A
 * new symbol replaces the one before it, whereas CreatePosition adds a readout to the symbol
 * already there. Two tests leave the Drawing aside and check the length texts and the conversion
 * of screen offsets directly.
 */
#include "Drawing.h"
#include "display/ZUKSkt2DPositionGP.h"

#include <ZUKParmDictionary.h>
#include <ZUKSktCstSymbolRep.h>

using namespace plexor;

namespace
{

constexpr Vec2 Here(10, 20);

class SymbolTest : public WorkbenchTest
{
protected:
    Drawing Draw() const { return {*this, *symbol}; }
    // Takes millimetres on screen and gives model coordinates, so the expectations read like the
    // symbol's own dimensions.
    static Vec2 Beside(double x, double y) { return Here + Millimetre * Vec2(x, y); }

    ZUKGraphicOwner<ZUKSktCstSymbolRep> symbol = ZUKNewGraphic<ZUKSktCstSymbolRep>();
};

TEST_F(SymbolTest, TheCursorKeepsItsScreenSizeAtAnyZoom)
{
    symbol->CreateCursor(Here.data());
    for (const double width : {2.0, 200.0, 5000.0})
    {
        LookAt(Here, width);
        const double millimetre = width / 250;
        const Drawing drawing = Draw();
        EXPECT_TRUE(drawing.FindLine(Here - Vec2(3.25 * millimetre, 0), Here + Vec2(3.25 * millimetre, 0))) << width;
        EXPECT_TRUE(Drawing::IsAt(drawing.figures.at(0).points.at(1), Here + Vec2(millimetre, millimetre))) << width;
    }
}

TEST_F(SymbolTest, TheErrorCursorsBarKeepsItsOwnColour)
{
    symbol->CreateErrorCursor(Here.data());
    // The readout is added after the cursor and so is the last figure drawn. It serves as the
    // control: it turns red with the symbol while the bar stays white.
    symbol->CreatePosition(Here.data(), nullptr, Here.data(), 1, ZUKAnchorPoint::BottomLeft);
    symbol->SetColorRGBA({255, 0, 0});
    symbol->SetInheritanceMode(ZUKRep::InheritColor);

    const Drawing drawing = Draw();
    EXPECT_TRUE(drawing.FindCircle(Beside(-2, 2), 2 * Millimetre, FigureKind::Area));
    const Figure* bar = drawing.FindLine(Beside(-0.4, 2), Beside(-3.6, 2));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->attributes.GetColor(), (ZUKColor{255, 255, 255}));
    EXPECT_EQ(drawing.figures.back().attributes.GetColor(), (ZUKColor{255, 0, 0}));
}

TEST_F(SymbolTest, TheThreeCoincidenceSymbolsDifferInsideTheRing)
{
    const Vec2 offset(-3, 3);
    const Vec2 centre = Beside(-3, 3);
    // This symbol has a second circle of 1 mm inside the ring, the next one a filled disc of that
    // size, and the last one a line reaching 2.55 mm to either side of the centre.
    symbol->CreateCocentricSymbol(Here.data(), offset.data(), 0);
    EXPECT_TRUE(Draw().FindCircle(centre, 1.5 * Millimetre));
    EXPECT_TRUE(Draw().FindCircle(centre, Millimetre, FigureKind::Polygon));
    EXPECT_EQ(Draw().figures.size(), 2U);

    symbol->CreateCoincidenceSymbol(Here.data(), offset.data(), 0);
    EXPECT_TRUE(Draw().FindCircle(centre, Millimetre, FigureKind::Area));

    symbol->CreateCurveCoincidenceSymbol(Here.data(), offset.data(), 0);
    EXPECT_TRUE(Draw().FindLine(Beside(-5.55, 3), Beside(-0.45, 3)));
}

TEST_F(SymbolTest, TheNotAllowedMarkStandsBesideEachSymbol)
{
    // The mark is the last figure and has 4 points. The lambda returns false for another shape, so
    // a missing mark fails the expectation.
    const auto markStartsAt = [&](Vec2 start)
    {
        const std::vector<Vec3> mark = Draw().figures.back().points;
        return mark.size() == 4 && Drawing::IsAt(mark.front(), start);
    };
    symbol->CreateCoincidenceSymbol(Here.data(), Vec2(-3, 3).data(), 1);
    EXPECT_TRUE(markStartsAt(Beside(-3, 6)));
    symbol->CreateCocentricSymbol(Here.data(), nullptr, 1);
    EXPECT_TRUE(markStartsAt(Here));
    symbol->CreateTangentSymbol(Here.data(), Vec2(1, 0).data(), 1);
    EXPECT_TRUE(markStartsAt(Beside(1.5, 6)));
    // The middle argument is the corner; the arms run right to (30, 20) and down to (10, 0). A
    // stroke joins the points 2.5 mm along each arm.
    symbol->CreatePerpendSymbol(Vec2(30, 20).data(), Here.data(), Vec2(10, 0).data(), 1);
    EXPECT_TRUE(markStartsAt(Beside(3, 3)));
    EXPECT_TRUE(Draw().FindLine(Beside(2.5, 0), Beside(0, -2.5)));

    symbol->CreateParallelSymbol(Here.data(), Vec2(0.6, 0.8).data(), 0);
    // {3, 4} is five times the given direction. Without the mark two figures remain.
    EXPECT_TRUE(Draw().HasStrokes(Here, {3, 4}));
    EXPECT_EQ(Draw().figures.size(), 2U);
}

TEST_F(SymbolTest, DegenerateSymbolsDrawNothing)
{
    // An empty second arm draws nothing and logs nothing. It has to come before the case with an
    // empty first arm, which fills the log that is expected to be empty here.
    symbol->CreatePerpendSymbol(Vec2(30, 20).data(), Here.data(), Here.data(), 0);
    EXPECT_TRUE(Draw().figures.empty());
    EXPECT_EQ(AbendLog().Text(), "");
    symbol->CreatePerpendSymbol(Here.data(), Here.data(), Vec2(30, 20).data(), 0);
    EXPECT_TRUE(Draw().figures.empty());
    EXPECT_TRUE(AbendLog().Contains("Invalid GP Data"));

    symbol->CreateTangentSymbol(Here.data(), nullptr, 0);
    EXPECT_TRUE(AbendLog().Contains("bad initialization"));
    // Without a direction the symbol falls back to the origin and the X axis instead of standing
    // at Here.
    EXPECT_TRUE(Draw().HasStrokes({0, 0}, {1, 0}));

    symbol->CreateCoincidenceSymbol(Here.data(), nullptr, 0);
    GetViewer().GetMain3DViewpoint()->SetCamera({.eye = {0, -1000, 0}, .sight = {0, 1, 0}, .up = {0, 0, 1}});
    EXPECT_TRUE(Draw().figures.empty()) << "the plane is seen edge-on";
}

TEST_F(SymbolTest, TheReadoutAlignsItsDecimalPointsAndNeedsASymbol)
{
    const auto addReadout = [&]
    { symbol->CreatePosition(Here.data(), Vec2(1, 1).data(), Vec2(12.5, 3.25).data(), 2, ZUKAnchorPoint::BottomLeft); };
    addReadout();
    EXPECT_TRUE(Draw().figures.empty());

    symbol->CreateCursor(Here.data());
    addReadout();
    const Drawing drawing = Draw();
    // The Y value comes first. "3.25" has one digit fewer before its point, so it starts 9 / 4 =
    // 2.25 mm further right to bring the points into line, while "12.50" stands 3.75 mm above it.
    EXPECT_EQ(drawing.GetTexts(), (std::vector<std::string>{"3.25", "12.50"}));
    EXPECT_TRUE(Drawing::IsAt(drawing.figures.at(3).points.front(), Beside(1 + 9 / 4.0, 1)));
    EXPECT_TRUE(Drawing::IsAt(drawing.figures.at(4).points.front(), Beside(1, 1 + 15 / 4.0)));
    EXPECT_NEAR(symbol->GetBoundingElement().high.x(), 10 + 10 + std::sqrt(2), 1e-4);

    // A render without a support cannot size the symbol, which ends in the error log.
    RecordingRender render(nullptr, *GetViewer().GetMainViewpoint());
    render.Draw(*symbol);
    EXPECT_TRUE(ErrorLog().Contains("Bad visual context"));
}

TEST(LengthTextTest, DecimalsFollowTheDigitsAndTheUsersUnit)
{
    const auto length = ZUKQuery<ZUKIOrlMagnitude>(ZUKParmDictionary::LengthType());
    const ZUKIOrlUnit_var usual = length->CurrentUnit();
    const auto format = [](double value, int digits, int keepUnit)
    {
        ZUKListValZUKUnicodeString texts;
        // The list counts from 1.
        return ZUKSkt2DPositionGP::FormatLengthValues({value}, texts, digits, keepUnit) == S_OK ? texts[1] : "failed";
    };
    // Twelve digits are cut to nine decimals. Further down, a negative digit count gives none, and
    // a value that rounds to zero loses its minus sign.
    EXPECT_EQ(format(12.5, 12, 0), "12.500000000");
    EXPECT_EQ(format(20, -1, 1), "20mm");
    EXPECT_EQ(format(-1e-9, 2, 0), "0.00");

    length->SetCurrentUnit(ZUKParmDictionary::GetVolatileFactory().CreateUnit("m", 1));
    // A larger unit adds decimals to keep the precision: 3 more for the metre, 1000 mm, and 1 more
    // for the inch, 25.4 mm.
    EXPECT_EQ(format(12.5, 2, 1), "0.01250m");
    length->SetCurrentUnit(ZUKParmDictionary::GetVolatileFactory().CreateUnit("in", 0.0254));
    EXPECT_EQ(format(25.4, 2, 0), "1.000");
    length->SetCurrentUnit(nullptr);
    EXPECT_EQ(format(12.5, 1, 1), "12.5mm");
    // The current unit is shared, so it has to be put back for later tests.
    length->SetCurrentUnit(usual);
}

TEST_F(SymbolTest, AFlatViewSizesSymbolsToo)
{
    ZUK2DViewpoint viewpoint({0, 0}, 500);
    viewpoint.SetViewport(ZUKNew<ZUK2DViewport>());
    RecordingRender render(&GetViewer().GetSupport(), viewpoint);
    Vec2f offset(3, -1);
    // The view is 500 wide over the same 250 mm, so a millimetre is 2 units and (3, -1) becomes
    // (6, -2) in place. The cursor's half line of 3.25 mm likewise ends at 10 + 6.5.
    EXPECT_TRUE(ZUKSkt2DPositionGP::ScreenOffsetToModel(&viewpoint, render, Vec2f(Here).data(), offset.data()));
    EXPECT_TRUE(IsNear(Vec2(offset), {6, -2}, 1e-5));
    EXPECT_FALSE(ZUKSkt2DPositionGP::ScreenOffsetToModel(nullptr, render, Vec2f(Here).data(), offset.data()));

    symbol->CreateCursor(Here.data());
    render.Draw(*symbol);
    EXPECT_TRUE(Drawing::IsAt(render.GetFigures().at(1).points.back(), {16.5, 20}));
}

} // namespace
