/*
 * Tests what the pointer and the viewpoint make of a sketch: the set of visible elements, the
 * order of picks, and the mapping between pixels and space. The fixture sends a request aimed at a
 * position and turns the answered paths into a string of names, so that content and order are
 * compared at once. The last test plays a script under a tilted perspective camera and expects the
 * same snaps as face-on.
 */
#include "support/Workbench.h"

#include <ZUKManipulator.h>

using namespace plexor;

namespace
{

class PointerTest : public WorkbenchTest
{
protected:
    ZUKHandle<ZUKSO> Ask(const char* className, Vec2 position = {})
    {
        return GetPointer().SendObject<ZUKSO>(ZUKNew<ZUKVueNotification>(GetPointer().Aim(position)), className);
    }

    // A space follows each name, the last one too, so expected strings end in a space. Each leaf
    // must be a SketchElement.
    static std::string NamesIn(const ZUKSO* paths)
    {
        std::string names;
        for (int index = 0; index < paths->GetSize(); ++index)
            names += ZUKSysDynamicCast<SketchElement>(paths->GetPath(index)->GetLeaf())->GetName() + ' ';
        return names;
    }

    ZUKHandle<ZUKSO> Visible() { return Ask(ZUKVisibleElement::ClassName()); }
};

TEST_F(PointerTest, SeesWhatMeetsTheWindowInOrderOfCreation)
{
    // The window reaches 100 to either side of the origin, so 101 is out and 99 is in. The circle
    // is expected although its curve runs 400 away from the origin.
    Play("line Across -500 90 500 90\n point Out 101 0\n point In 99 0\n circle Around 0 0 400");
    EXPECT_EQ(NamesIn(Visible()), "origin Across In Around ");

    // Three ways to change the set: a point moves in, one stops being pickable, and a curve is
    // removed. Out keeps its place by creation, behind Across.
    Get<SketchPoint>("Out").MoveTo({5, 5});
    Get("In").SetPickable(false);
    GetSketch().Remove(Get("Around"));
    EXPECT_EQ(NamesIn(Visible()), "origin Across Out ");

    // The window now spans 300 to 500 in x, where only Across still reaches.
    LookAt({400, 0}, 200);
    EXPECT_EQ(NamesIn(Visible()), "Across ");
}

TEST_F(PointerTest, CullsAgainOnlyWhenTheSetChanges)
{
    Play("point P 1 1\n point Dragged 2 2");
    Get("Dragged").SetPickable(false);
    const ZUKHandle<ZUKSO> before = Visible();

    // None of these steps changes who is visible: P stays inside, Dragged is not pickable and Far
    // lies outside.
    Get<SketchPoint>("P").MoveTo({3, 3});
    Get<SketchPoint>("Dragged").MoveTo({4, 4});
    Play("point Far 5000 0");
    // Taking the origin out of one answer must leave other answers as they were, so each request
    // needs a set of its own, though the paths in it are shared.
    Visible()->RemoveElement((*before)[0]);

    EXPECT_EQ((*Visible())[0], (*before)[0]) << "the very same path";
    EXPECT_EQ(NamesIn(before), "origin P ");
}

TEST_F(PointerTest, PicksPointsBeforeCurvesAndTheNearerFirst)
{
    // Seen from (50, 0.5), P is 0.8 away, Near 0.1, Far 0.4 and the axis 0.5. P still comes first
    // because it is a point. Short ends 5 away, beyond the tolerance of 2.
    Play("line Far 10 0.9 90 0.9\n line Near 10 0.6 90 0.6\n point P 50.8 0.5\n line Short 10 0.5 45 0.5");
    EXPECT_EQ(NamesIn(Ask(ZUKManipulator::PickAllUnder, {50, 0.5})), "P Near Far h-axis ");
    EXPECT_EQ(NamesIn(Ask(ZUKManipulator::PickAllUnder, {50, 5})), "");
}

TEST(Set, ComparesPathsByContent)
{
    const auto leaf = ZUKNew<ZUKBaseUnknown>();
    ZUKSO set;
    EXPECT_EQ(set.AddElement(ZUKNew<ZUKPathElement>(leaf)), S_OK);
    // A different path object with the same leaf counts as a duplicate: S_FALSE, and the set does
    // not grow.
    EXPECT_EQ(set.AddElement(ZUKNew<ZUKPathElement>(leaf)), S_FALSE);
    EXPECT_FALSE(set.IsMember(leaf));
    EXPECT_EQ(set.RemoveElement(ZUKNew<ZUKPathElement>(leaf)), S_OK);
    EXPECT_EQ(set.GetSize(), 0);
}

TEST(Viewpoint, AgreesWithItselfOnPixelsAndClippingPlanes)
{
    const ZUKSupport support(800, 600, 4);
    for (const auto projection : {ZUKProjectionType::Parallel, ZUKProjectionType::Perspective})
    {
        const ZUK3DViewpoint viewpoint({.projection = projection, .eye = {50, -300, 400}, .sight = {0, 3, -4}});
        const auto planes = viewpoint.GetViewVolume(support);
        // Pixel rows count downwards, so row 600 is the bottom edge and row 0 the top.
        const std::pair<Vec2, ZUK3DViewport::Side> edges[] = {{{0, 100}, ZUK3DViewport::Left},
                                                              {{800, 100}, ZUK3DViewport::Right},
                                                              {{100, 600}, ZUK3DViewport::Bottom},
                                                              {{100, 0}, ZUK3DViewport::Top}};
        for (const auto& [pixel, side] : edges)
        {
            const ZUKSightLine line = viewpoint.ComputeModelFromPixel(pixel, support);
            // A step of a thousandth from the near end puts the point strictly between the near
            // and far planes, so both must give negative values below.
            const Vec3 point = line.nearPoint + 0.001 * (line.farPoint - line.nearPoint);
            EXPECT_TRUE(IsNear(viewpoint.ComputePixelFromModel(point, support), pixel, 1e-6));
            for (std::size_t other = 0; other < planes.size(); ++other)
            {
                // A plane is zero on its own edge and negative towards the inside of the volume.
                if (other == side)
                    EXPECT_NEAR(planes[other].Evaluate(point), 0, 1e-6);
                else
                    EXPECT_LT(planes[other].Evaluate(point), 0);
            }
        }
    }
}

TEST(Perspective, SnapsOnATiltedPlacedSketchAsFaceOn)
{
    const ZUKMathPlane plane({5, -7, 30}, {1, 1, 0}, {-1, 1, 2});
    const ZUKMathTransformation placement(ZUKMathPlane({100, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    Workbench bench(plane, placement);
    ZUKCamera camera = bench.GetViewer().GetMain3DViewpoint()->GetCamera();
    camera.projection = ZUKProjectionType::Perspective;
    camera.sight = Normalized(camera.sight + 0.4 * camera.up);
    // Moves the eye back along the new sight by the focus distance, so the sketch's origin stays
    // in the middle of the view.
    camera.eye = placement.ApplyToPoint(plane.GetOrigin()) - camera.focus * camera.sight;
    bench.GetViewer().AnimateTo(camera);

    bench.Play("line A 10 20 70 20\n line Unseen 300 40 400 40\n draw point");
    EXPECT_EQ(bench.Move({25, 20.6}), "25 20 on-curve:A");
    // The line Unseen, if prolonged, would pass only 0.2 away, but it is out of view and must not
    // attract the pointer.
    EXPECT_EQ(bench.Move({25, 40.2}), "25 40.2 free");
    EXPECT_EQ(bench.Click({40.5, 19.5}), "40 20 middle:A");
}

} // namespace
