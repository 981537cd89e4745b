/*
 * Tests the trees of graphic nodes: who owns a node, when an object's representation is built or
 * dropped, how attributes and frames pass down, and what reaches the SVG. Most tests build a small
 * tree and draw it into a recording render, then examine the recorded figures. Objects that show
 * themselves count their builds, which tells a reused representation from a new one.
 */
#include "support/Checks.h"
#include "view/standin/RecordingRender.h"
#include "view/standin/SvgRender.h"

#include <ZUKBagRep.h>
#include <ZUKBasicReps.h>
#include <ZUKCustomRep.h>
#include <ZUKExtIVisu.h>
#include <ZUKISO.h>
#include <ZUKViewer.h>

#include <gmock/gmock.h>

using namespace plexor;
using testing::HasSubstr;
using testing::Not;

/// An object shown as one point, which counts its builds.
class ShownObject : public ZUKExtIVisu
{
    ZUK_CLASS(ShownObject, ZUKExtIVisu);

public:
    ZUKRep* BuildRep() override
    {
        ++builds;
        // The caller receives a raw pointer and takes over the node.
        return ZUKNewGraphic<ZUK3DPointRep>().release();
    }

    int builds = 0;
};

ZUK_IMPLEMENTS(ShownObject, ZUKI3DGeoVisu);

namespace
{

/// A window of 1000 pixels on the square from (-100, -100) to (100, 100).
class RepTreeTest : public testing::Test
{
protected:
    std::vector<RecordingRender::Figure> Record(ZUKRep& rep)
    {
        RecordingRender render(&viewer.GetSupport(), *viewer.GetMainViewpoint());
        render.Draw(rep);
        return render.GetFigures();
    }

    // Declared before the viewer, so it is destroyed after it and the viewer's own components are
    // not taken for leaks.
    LeakCheck leaks;
    ZUK3DViewer viewer{ZUKSupport(1000, 1000, 4)};
};

TEST_F(RepTreeTest, ASharedNodeGoesWithItsLastParent)
{
    auto first = ZUKNewGraphic<ZUK2DBagRep>();
    auto second = ZUKNewGraphic<ZUK2DBagRep>();
    auto& line = first->AddNew<ZUK2DLineRep>(Vec2(0, 0), Vec2(1, 1));
    second->AddChild(line);

    // Only the first parent's hold ends; the reference to the line stays valid because the second
    // bag still has it.
    first.reset();
    EXPECT_EQ(line.GetNbParents(), 1);
    EXPECT_EQ(Record(*second).size(), 1U);
}

TEST_F(RepTreeTest, ADestroyedNodeLeavesAllItsParentsAndItsDisplay)
{
    const auto object = ZUKNew<ShownObject>();
    auto bag = ZUKNewGraphic<ZUK3DBagRep>();
    bag->AddChild(*object->GetRep());
    bag.reset();
    // GiveRep answers the present representation without building one, unlike GetRep; the single
    // build counted at the end depends on that.
    ASSERT_NE(object->GiveRep(), nullptr) << "the display still holds it";

    bag = ZUKNewGraphic<ZUK3DBagRep>();
    bag->AddChild(*object->GetRep());
    // Destroying the node outright, while a bag and the display still hold it, must clear both
    // links, or they would point to a dead node.
    object->GetRep()->Destroy();
    EXPECT_TRUE(bag->GetChildren()->empty());
    EXPECT_EQ(object->GiveRep(), nullptr);
    EXPECT_EQ(object->builds, 1);
}

TEST_F(RepTreeTest, TheInteractiveSetBuildsRebuildsAndDrops)
{
    const auto object = ZUKNew<ShownObject>();
    const auto set = ZUKNew<ZUKISO>();
    set->UpdateElement(object);
    // An object that is not in the set is not built by an update.
    EXPECT_EQ(object->builds, 0);

    set->AddElement(object);
    set->AddElement(object);
    set->UpdateElement(object);
    // The first AddElement builds once, the repeated one does nothing, and the update of a member
    // builds again.
    EXPECT_EQ(object->builds, 2);

    set->RemoveElement(object);
    EXPECT_FALSE(set->IsMember(object));
    EXPECT_EQ(object->GiveRep(), nullptr);
}

TEST_F(RepTreeTest, ABagForcesOnlyWhatItsModeNamesAndOnlyOnItsDescendants)
{
    const ZUKColor red{255, 0, 0};
    auto root = ZUKNewGraphic<ZUK2DBagRep>();
    auto& outer = root->AddNew<ZUK2DBagRep>();
    outer.SetColorRGBA(red);
    outer.SetThickness(5);
    // The mode names the colour only, so the thickness of 5 is not forced on what lies below.
    outer.SetInheritanceMode(ZUKRep::InheritColor);
    auto& inner = outer.AddNew<ZUK2DBagRep>();
    inner.SetColorRGBA({0, 0, 255});
    inner.SetLineType(ZUKLineType::Dotted);
    inner.SetInheritanceMode(ZUKRep::InheritColor | ZUKRep::InheritLineType);
    inner.AddNew<ZUK2DLineRep>(Vec2(0, 0), Vec2(1, 0)).SetThickness(2);
    root->AddNew<ZUK2DLineRep>(Vec2(0, 0), Vec2(0, 1));

    const auto figures = Record(*root);
    ASSERT_EQ(figures.size(), 2U);
    // The outer bag's red beats the inner bag's blue, the dotted type comes from the inner bag,
    // and the line keeps its own thickness of 2. The second line hangs beside the outer bag, so it
    // has plain defaults.
    EXPECT_EQ(figures[0].attributes.GetColor(), red);
    EXPECT_EQ(figures[0].attributes.GetLineType(), ZUKLineType::Dotted);
    EXPECT_EQ(figures[0].attributes.GetThickness(), 2);
    EXPECT_EQ(figures[1].attributes, ZUKGraphicAttributeSet());

    ZUKGraphicAttributeSet hidden;
    hidden.SetShown(false);
    // Hiding the outer bag hides the whole branch, which leaves the root's other line.
    outer.SetGraphicAttributeSet(hidden);
    EXPECT_EQ(Record(*root).size(), 1U);
}

TEST_F(RepTreeTest, NestedFramesPlaceAFigureThatKeepsItsScreenSize)
{
    auto arrow = ZUKNewGraphic<ZUK2DCustomRep>(
        ZUKNewGraphic<ZUK2DFixedArrowGP>(Vec2f(1, 2), Vec2f(3, 0), 10.0F, 2.0F, 0.3F, ZUK2DFixedArrowGP::Head::Open));
    auto bag = ZUKNewGraphic<ZUK3DBagRep>();
    bag->SetMatrix(ZUKMathTransformation(ZUKMathPlane({10, 0, 0}, {1, 0, 0}, {0, 1, 0})));
    bag->AddNew<ZUK2DTo3DRep>(std::move(arrow), ZUKMathPlane({0, 0, 5}, {0, 1, 0}, {-1, 0, 0}));

    const auto shaft = Record(*bag).at(0).points;
    // The start (1, 2) goes 1 along y and 2 against x from (0, 0, 5), giving (-2, 1, 5); the bag's
    // matrix adds 10 to x. The length of 10 screen millimetres is 10 * 0.8 = 8, so y runs from 1
    // to 9. The bag's frame must be applied last.
    EXPECT_LT(Distance(shaft.at(0), Vec3(8, 1, 5)), 1e-5);
    EXPECT_LT(Distance(shaft.at(1), Vec3(8, 9, 5)), 1e-5) << "a screen millimetre is 0.8 here";
}

TEST_F(RepTreeTest, TheSvgIsClippedToTheWindowAndItsTextEscaped)
{
    SvgRender render(viewer);
    render.Draw2DPolyline(std::vector<Vec2f>{{-2e6F, 50}, {2e6F, 50}});
    // Entirely outside: unclipped, it would give pixels 3000 and 3500, which the pattern below
    // rejects.
    render.Draw2DPolyline(std::vector<Vec2f>{{500, 0}, {600, 0}});
    // A point that is not a number must leave no trace in the document.
    render.Draw2DPolyline(std::vector<Vec2f>{{0, 0}, {std::nanf(""), 0}});
    render.Draw2DPolygon(std::vector<Vec2f>{{0, 0}, {1e6F, 0}, {1e6F, 1e6F}, {0, 1e6F}}, ZUKRender::Fill::Filled);
    render.Draw2DText({0, 0}, "a<b & c", ZUKAnchorPoint::BottomRight, 0);

    const std::string svg = render.GetDocument();
    // A unit is 5 pixels and y is flipped, so y = 50 lands on (100 - 50) * 5 = 250. A minus sign
    // before the zero is allowed for rounding.
    EXPECT_THAT(svg, testing::ContainsRegex(R"(d="M-?0.00 250.00L1000.00 250.00")"));
    // The square's corner (0, 0) is pixel (500, 500), and its lower side is cut at the window's
    // right edge, 1000.
    EXPECT_THAT(svg, HasSubstr("L1000.00 500.00"));
    // Rejects whole parts of five digits or more, and those from 2000 to 9999.
    EXPECT_THAT(svg, Not(testing::ContainsRegex("[0-9]{5}\\.|[2-9][0-9]{3}\\.|nan")));
    EXPECT_THAT(svg, HasSubstr(R"(text-anchor="end")"));
    EXPECT_THAT(svg, HasSubstr(">a&lt;b &amp; c<"));
}

} // namespace
