/*
 * Draws the dimension arc of a curvilinear constraint and checks its length, its arrow and what
 * happens when its handle is activated. The arc comes either straight from the services or from a
 * manipulator that is shown on the test's curves. Draw renders the editor's ISO into a recording,
 * then reduces the figures to one length and one arrow. ActivateHandle sends the callback that
 * makes the manipulator invert the measure or start the toggle command. The last test uses its own
 * bench, to check a sketch that is placed away from the origin.
 */
#include "support/Workbench.h"
#include "view/standin/RecordingRender.h"

#include <ZUKCleaner.h>
#include <ZUKCommandHeader.h>
#include <ZUKISO.h>
#include <ZUKModelForRep3D.h>
#include <ZUKSkt2DCurvilinearCstServices.h>
#include <ZUKSkuToggleCurvCstManip.h>

using namespace plexor;

namespace
{

/// Stands for the platform's notification: a handle's callbacks go by its class name.
class Activation : public ZUKNotification
{
public:
    const ZUKMetaClass& GetMetaObject() const override { return ZUKActivate::MetaObject(); }
};

class Curvilinear : public WorkbenchTest
{
protected:
    Curvilinear()
    {
        // A and B lie on the circle, since 30 and 40 give a radius of 50. North and East are ends
        // of the ellipse's axes, and East and Near both lie on the line.
        Play("circle C 0 0 50\n ellipse E 0 0 50 30 0\n line L 0 0 50 0\n"
             "point A 30 -40\n point B 30 40\n point East 50 0\n point North 0 30\n point Near 10 0");
    }

    // Both arrow fields stay empty when no filled area was drawn; the tests then fall back to a
    // zero vector, which fails their direction checks.
    struct Drawn
    {
        double length = 0;
        std::optional<Vec2> arrowBase;
        std::optional<Vec2> arrowDirection;
    };

    /// From the middle of an arrow's head to its tip, the corner farthest from that middle.
    static Vec2 DirectionOfHead(const std::vector<Vec3>& head)
    {
        std::vector<Vec2> corners;
        for (const Vec3& corner : head)
            corners.emplace_back(corner.data());
        Vec2 middle;
        for (const Vec2 corner : corners)
            middle += corner / static_cast<double>(corners.size());
        const auto fromMiddle = [&](Vec2 a, Vec2 b) { return Distance(a, middle) < Distance(b, middle); };
        return Normalized(*std::max_element(corners.begin(), corners.end(), fromMiddle) - middle);
    }

    // Adds up all polylines, so the shaft of an arrow counts towards the length if it is drawn as
    // one. If several areas are drawn, the last one gives the arrow.
    Drawn Draw()
    {
        RecordingRender render(&GetViewer().GetSupport(), *GetViewer().GetMainViewpoint());
        GetEditor().GetISO()->Draw(render);
        Drawn drawn;
        for (const auto& figure : render.GetFigures())
        {
            if (figure.kind == RecordingRender::Kind::Area)
            {
                drawn.arrowBase = Vec2(figure.points[0].data());
                drawn.arrowDirection = DirectionOfHead(figure.points);
            }
            for (std::size_t i = 1; figure.kind == RecordingRender::Kind::Polyline && i < figure.points.size(); ++i)
                drawn.length += Distance(figure.points[i - 1], figure.points[i]);
        }
        return drawn;
    }

    void ActivateHandle()
    {
        // The handle is taken to be the last member of the ISO, so call this while the manipulator
        // is shown and nothing was added after it.
        auto* handle = ZUKSysDynamicCast<ZUK3DVisuHandle>(GetEditor().GetISO()->GetMembers().back().Get());
        handle->SendNotification(handle->GetFather(), ZUKNew<Activation>());
        ZUKCleaner::EndTransaction();
    }

    ZUKHandle<ZUKSkuToggleCurvCstManip> ShowManipulator(bool byCommand, const char* curve = "C", const char* from = "A",
                                                        const char* to = "B")
    {
        auto manipulator = ZUKNew<ZUKSkuToggleCurvCstManip>(nullptr, byCommand, false);
        manipulator->SetInputs(&Get("L"), &Get(curve), &Get(from), &Get(to));
        manipulator->Show(1);
        return manipulator;
    }

    /// Stands for the caller's inversion, which makes another constraint.
    static HRESULT Invert(const ZUKBaseUnknown_var&, ZUKBaseUnknown_var& inverted)
    {
        inverted = ZUKNew<ZUKNotification>();
        return S_OK;
    }
};

} // namespace

TEST_F(Curvilinear, TheArcFollowsTheCurveAndWrapsOnlyOnAPeriodicOne)
{
    // The sense is counterclockwise on closed curves. A to B spans 106.26 degrees of the circle,
    // 1.8546 * 50 = 92.7; B to A takes the rest, 314.2 - 92.7 = 221.4. North to East covers three
    // quarters of the ellipse, and its middle is at parameter 225 degrees: (50 * cos, 30 * sin) =
    // (-35.4, -21.2).
    const struct
    {
        const char* curve;
        const char* from;
        const char* to;
        double length;
        Vec2 middle;
        Vec2 sense; ///< of the measure, which the arrow shows
    } cases[] = {
        {"C", "A", "B", 92.7, {50, 0}, {0, 1}},
        {"C", "B", "A", 221.4, {-50, 0}, {0, -1}},
        {"E", "North", "East", 191.4, {-35.4, -21.2}, {0.86, -0.51}},
        {"L", "East", "Near", 40, {30, 0}, {-1, 0}},
        {"L", "Near", "East", 40, {30, 0}, {1, 0}},
    };
    // Kept across the cases, so each later call receives the rep of the one before. The exact
    // length then also shows that no earlier arc is still drawn.
    ZUKModelForRep3D* rep = nullptr;
    for (const auto& each : cases)
    {
        ZUKI2DCurve_var curve = ZUKQuery<ZUKI2DCurve>(&Get(each.curve));
        ZUKSkt2DCurvilinearCstServices::CreateRepForCurvilinearCst(
            &rep, curve, ZUKQuery<ZUKI2DWFGeometry>(&Get(each.from)), ZUKQuery<ZUKI2DWFGeometry>(&Get(each.to)));
        const Drawn drawn = Draw();
        EXPECT_NEAR(drawn.length, each.length + 2.4, 0.1) << "with the shaft of the arrow";
        EXPECT_TRUE(IsNear(drawn.arrowBase.value_or(Vec2()), each.middle, 1.1));
        EXPECT_GT(Dot(drawn.arrowDirection.value_or(Vec2()), each.sense), 0.99) << each.from << " to " << each.to;
        EXPECT_EQ(ZUKSkt2DCurvilinearCstServices::IsCurvePeriodic(curve) != 0, *each.curve != 'L');
    }
    ZUKSkt2DCurvilinearCstServices::Remove3DRepFromISO(rep);
    EXPECT_EQ(Draw().length, 0);
}

TEST_F(Curvilinear, ActivatingTheHandleInvertsThroughTheFunction)
{
    auto manipulator = ShowManipulator(false);
    ActivateHandle();
    EXPECT_NEAR(Draw().length, 92.7, 0.1) << "nothing happens without a function";

    manipulator->SetInvertFct(Invert);
    ActivateHandle();
    EXPECT_NEAR(Draw().length, 221.4, 0.1);
    // The head starts 4.8 beyond the arc's middle (-50, 0), in the sense of the measure, which
    // runs downwards there.
    EXPECT_TRUE(IsNear(Draw().arrowBase.value_or(Vec2()), {-50, -4.8}, 1e-3));
    // Invert hands back a notification as the new constraint, so this type proves that the
    // manipulator took over the function's result.
    EXPECT_STREQ(manipulator->GetCurviCst()->IsA(), "ZUKNotification");
    ActivateHandle();
    EXPECT_NEAR(Draw().length, 92.7, 0.1);

    manipulator.Reset();
    EXPECT_TRUE(GetEditor().GetISO()->GetMembers().empty());
    ZUKCleaner::EndTransaction();
}

TEST_F(Curvilinear, InvertingOnAnOpenCurveTurnsTheArrow)
{
    // On a line there is no other way round, so inverting can only swap the sense.
    auto manipulator = ShowManipulator(false, "L", "East", "Near");
    manipulator->SetInvertFct(Invert);
    EXPECT_GT(Dot(Draw().arrowDirection.value_or(Vec2()), {-1, 0}), 0.99) << "from East back to Near";
    ActivateHandle();
    EXPECT_GT(Dot(Draw().arrowDirection.value_or(Vec2()), {1, 0}), 0.99);

    manipulator.Reset();
    ZUKCleaner::EndTransaction();
}

TEST_F(Curvilinear, ActivatingTheHandleMayStartTheToggleCommandInstead)
{
    IUnknown* toggled = nullptr;
    const ZUKCommandHeader header("2DToggleCurvCst", [&](IUnknown* argument) { toggled = argument; });
    // Detach gives up the handle without releasing its reference. The weak reference can therefore
    // only become empty if activating the handle ends the manipulator itself.
    const ZUKBaseUnknown_WR manipulator = ShowManipulator(true).Detach();
    ActivateHandle();
    EXPECT_TRUE(ZUKComCmp(toggled, &Get("L")));
    EXPECT_FALSE(manipulator.GetComponent());
    EXPECT_EQ(Draw().length, 0);
}

TEST(CurvilinearPlacement, TheArcLiesWhereTheEditorHasPlacedTheSketch)
{
    // The sketch plane is lifted to z = 7, so a figure drawn in plain sketch coordinates would
    // show up at z = 0.
    Workbench bench({}, ZUKMathTransformation(ZUKMathPlane({0, 0, 7}, {1, 0, 0}, {0, 1, 0})));
    bench.Play("circle C 0 0 50\n line L -50 0 50 0\n spline S -50 0 0 20 50 0\n point A -50 0\n point B 50 0");
    for (const char* name : {"C", "L", "S"})
    {
        ZUKModelForRep3D* rep = nullptr;
        ZUKI2DCurve_var curve = ZUKQuery<ZUKI2DCurve>(&bench.Get(name));
        ZUKSkt2DCurvilinearCstServices::CreateRepForCurvilinearCst(
            &rep, curve, ZUKQuery<ZUKI2DWFGeometry>(&bench.Get("A")), ZUKQuery<ZUKI2DWFGeometry>(&bench.Get("B")));
        RecordingRender render(&bench.GetViewer().GetSupport(), *bench.GetViewer().GetMainViewpoint());
        bench.GetEditor().GetISO()->Draw(render);
        EXPECT_EQ(render.GetFigures().size(), 3U) << name << ": the arc, the arrow's shaft and its head";
        for (const auto& figure : render.GetFigures())
            EXPECT_NEAR(figure.points[0].z(), 7, 1e-4) << name;
        // Needed before the next curve, because rep starts as null each time and a leftover arc
        // would raise the count of three figures.
        ZUKSkt2DCurvilinearCstServices::Remove3DRepFromISO(rep);
    }
}
