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
        Play("circle C 0 0 50\n ellipse E 0 0 50 30 0\n line L 0 0 50 0\n"
             "point A 30 -40\n point B 30 40\n point East 50 0\n point North 0 30\n point Near 10 0");
    }

    struct Drawn
    {
        double length = 0;
        std::optional<Vec2> arrowBase;
    };

    Drawn Draw()
    {
        RecordingRender render(&GetViewer().GetSupport(), *GetViewer().GetMainViewpoint());
        GetEditor().GetISO()->Draw(render);
        Drawn drawn;
        for (const auto& figure : render.GetFigures())
        {
            if (figure.kind == RecordingRender::Kind::Area)
                drawn.arrowBase = Vec2(figure.points[0].data());
            for (std::size_t i = 1; figure.kind == RecordingRender::Kind::Polyline && i < figure.points.size(); ++i)
                drawn.length += Distance(figure.points[i - 1], figure.points[i]);
        }
        return drawn;
    }

    void ActivateHandle()
    {
        auto* handle = ZUKSysDynamicCast<ZUK3DVisuHandle>(GetEditor().GetISO()->GetMembers().back().Get());
        handle->SendNotification(handle->GetFather(), ZUKNew<Activation>());
        ZUKCleaner::EndTransaction();
    }

    ZUKHandle<ZUKSkuToggleCurvCstManip> ShowManipulator(bool byCommand)
    {
        auto manipulator = ZUKNew<ZUKSkuToggleCurvCstManip>(nullptr, byCommand, false);
        manipulator->SetInputs(&Get("L"), &Get("C"), &Get("A"), &Get("B"));
        manipulator->Show(1);
        return manipulator;
    }
};

} // namespace

TEST_F(Curvilinear, TheArcFollowsTheCurveAndWrapsOnlyOnAPeriodicOne)
{
    const struct
    {
        const char* curve;
        const char* from;
        const char* to;
        double length;
        Vec2 middle;
    } cases[] = {
        {"C", "A", "B", 92.7, {50, 0}},
        {"C", "B", "A", 221.4, {-50, 0}},
        {"E", "North", "East", 191.4, {-35.4, -21.2}},
        {"L", "East", "Near", 40, {30, 0}},
    };
    ZUKModelForRep3D* rep = nullptr;
    for (const auto& each : cases)
    {
        ZUKI2DCurve_var curve = ZUKQuery<ZUKI2DCurve>(&Get(each.curve));
        ZUKSkt2DCurvilinearCstServices::CreateRepForCurvilinearCst(
            &rep, curve, ZUKQuery<ZUKI2DWFGeometry>(&Get(each.from)), ZUKQuery<ZUKI2DWFGeometry>(&Get(each.to)));
        const Drawn drawn = Draw();
        EXPECT_NEAR(drawn.length, each.length + 2.4, 0.1) << "with the shaft of the arrow";
        EXPECT_TRUE(IsNear(drawn.arrowBase.value_or(Vec2()), each.middle, 1.1));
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

    manipulator->SetInvertFct(
        [](const ZUKBaseUnknown_var&, ZUKBaseUnknown_var& inverted)
        {
            inverted = ZUKNew<ZUKNotification>();
            return S_OK;
        });
    ActivateHandle();
    EXPECT_NEAR(Draw().length, 221.4, 0.1);
    EXPECT_TRUE(IsNear(Draw().arrowBase.value_or(Vec2()), {-50, -4.8}, 1e-3));
    EXPECT_STREQ(manipulator->GetCurviCst()->IsA(), "ZUKNotification");
    ActivateHandle();
    EXPECT_NEAR(Draw().length, 92.7, 0.1);

    manipulator.Reset();
    EXPECT_TRUE(GetEditor().GetISO()->GetMembers().empty());
    ZUKCleaner::EndTransaction();
}

TEST_F(Curvilinear, ActivatingTheHandleMayStartTheToggleCommandInstead)
{
    IUnknown* toggled = nullptr;
    const ZUKCommandHeader header("2DToggleCurvCst", [&](IUnknown* argument) { toggled = argument; });
    const ZUKBaseUnknown_WR manipulator = ShowManipulator(true).Detach();
    ActivateHandle();
    EXPECT_TRUE(ZUKComCmp(toggled, &Get("L")));
    EXPECT_FALSE(manipulator.GetComponent());
    EXPECT_EQ(Draw().length, 0);
}

TEST(CurvilinearPlacement, TheArcLiesWhereTheEditorHasPlacedTheSketch)
{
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
        ZUKSkt2DCurvilinearCstServices::Remove3DRepFromISO(rep);
    }
}
