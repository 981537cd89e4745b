/*
 * Checks how sketch elements become graphics: the building and updating of representations, their
 * bounds and accuracy, their colours and line styles, and the events that change them. Most tests
 * use one line from (10, 20) to (30, 40), change it or its settings, and draw again to see the
 * effect. Three classes play an element from elsewhere: one logs its events, one stores its
 * properties under the abstract interface, and an adapter passes property calls on to that store.
 * The rest covers nested empty and fill events, pixel positions and element paths.
 */
#include "Drawing.h"

#include "sketch/standin/SketchCurves.h"
#include "sketch/standin/SketchPoint.h"
#include "view/standin/DisplayAccuracy.h"

#include <ZUKBagRep.h>
#include <ZUKIBuildPath.h>
#include <ZUKIModelEvents.h>
#include <ZUKIPathAccess.h>
#include <ZUKISketchPositionForISODisplay.h>
#include <ZUKISktPropertiesIIDProvider.h>
#include <ZUKModifyVolatileGAttr.h>
#include <ZUKSktDeepVisuUpdateAdapter.h>
#include <ZUKSktElemVisProperties.h>
#include <ZUKSktGraphicPropertiesToolbox.h>
#include <ZUKSktGraphicRepToolbox.h>
#include <ZUKSktModifyEmpty.h>
#include <ZUKSktModifyEmptyHelper.h>

using namespace plexor;

/// An element of another library, which keeps the names of the events that it gets.
class ForeignElement : public ZUKSktDeepVisuUpdateAdapter, public ZUKIModelEvents
{
    ZUK_CLASS(ForeignElement, ZUKSktDeepVisuUpdateAdapter);

public:
    // Only the class name is kept, so two events of one class look the same in the log even when
    // their modes differ.
    void Dispatch(const ZUKNotification& notification) override { events += std::string(notification.IsA()) + ' '; }

    std::string events;
};

ZUK_IMPLEMENTS(ForeignElement, ZUKIModelEvents);

/// Its properties are really kept under the abstract interface.
class ForeignProperties : public ZUKExtIBasicVisProperties
{
    ZUK_DATA_EXTENSION(ForeignProperties, ZUKExtIBasicVisProperties, "ForeignElement");
};

ZUK_IMPLEMENTS(ForeignProperties, ZUKIVisPropertiesAbstract);

class ForeignPropertiesAdapter : public ZUKSktElemVisProperties, public ZUKISktPropertiesIIDProvider
{
    ZUK_DATA_EXTENSION(ForeignPropertiesAdapter, ZUKSktElemVisProperties, "ForeignElement");

public:
    // Shared by all adapters and not reset by the fixture, so a test has to set it before relying
    // on it.
    static inline bool ready = false;

    HRESULT GetPropertiesIIDProvider(IUnknown** provider) override
    {
        // The adapter is its own provider. Until it is ready it fails and leaves the caller's
        // pointer as it was.
        return ready ? QueryInterface(ZUKISktPropertiesIIDProvider::ClassId(), provider) : E_FAIL;
    }

    // Names the interface under which ForeignProperties keeps the values; this is what directs the
    // adapter's calls to that store.
    HRESULT GetPropertiesIID(const IID** iid) override
    {
        *iid = &ZUKIVisPropertiesAbstract::ClassId();
        return S_OK;
    }
};

ZUK_IMPLEMENTS(ForeignPropertiesAdapter, ZUKIVisProperties);
ZUK_IMPLEMENTS(ForeignPropertiesAdapter, ZUKISktPropertiesIIDProvider);

namespace
{

using Reps = ZUKSktGraphicRepToolbox;
using Properties = ZUKSktGraphicPropertiesToolbox;

class ElementGraphicsTest : public WorkbenchTest
{
protected:
    // The accuracy settings outlive a test, so they are put back to their defaults for the next
    // one.
    ~ElementGraphicsTest() override { GetDisplayAccuracy() = {}; }

    static QVDCurve2D* CurveOf(IUnknown* element) { return ZUKQuery<QVDCurve2D>(element); }
    // Draws afresh on each call and returns a copy, since the drawing is gone afterwards. The line
    // has to be visible, because the result of FindLine is used unchecked.
    ZUKGraphicAttributeSet LookOfLine() const { return Drawing(*this).FindLine({10, 20}, {30, 40})->attributes; }

    SketchLine* line = GetSketch().AddLine({10, 20}, {30, 40});
};

struct GivenSize : ZUKSktGraphicRepToolboxRadius
{
    explicit GivenSize(double given) : value(given) {}

    int GetSize(double& size) override
    {
        size = value;
        // A size of 0 counts as unknown, which makes the caller fall back on another size.
        return value > 0;
    }

    double value;
};

TEST_F(ElementGraphicsTest, TheSagFollowsTheAccuracySettings)
{
    const auto sag = [](double size, ZUKOrlScale scale = ZUKOrlScale::Normal)
    {
        GivenSize radius(size);
        return Reps::ComputeSAGFor2DRepWithScale(radius, scale);
    };
    // The proportional value is a percentage: 0.5 % of 100 is 0.5. For 0.01 that would be 0.00005,
    // so the lower limit of 0.001 applies. With no size, 500 corresponds to a model size of
    // 100,000.
    GetDisplayAccuracy() = {ZUK2DAccuracyMode::Proportional, 0.2, 0.5};
    EXPECT_DOUBLE_EQ(sag(100), 0.5);
    EXPECT_DOUBLE_EQ(sag(0.01), 0.001) << "the resolution";
    EXPECT_DOUBLE_EQ(sag(0), 500) << "the model size stands in";
    GetDisplayAccuracy().mode = ZUK2DAccuracyMode::Fixed;
    // A hundred times the fixed 0.2, for the large scale.
    EXPECT_DOUBLE_EQ(sag(100, ZUKOrlScale::Large), 20);
}

TEST_F(ElementGraphicsTest, AnInfiniteLineHasAVertexNearTheEye)
{
    LookAt({70, 5}, 200);
    const ZUKGraphicOwner<ZUK3DRep> rep(
        Reps::Create3DRepForCurve(CurveOf(&GetSketch().GetHAxis()), nullptr, nullptr, nullptr));
    // Copied out, since the drawing lasts only for this statement.
    const std::vector<Vec3> points = Drawing(*this, *rep).figures.at(0).points;
    ASSERT_EQ(points.size(), 3U);
    // The middle vertex is the foot of the view target (70, 5) on the horizontal axis.
    EXPECT_TRUE(Drawing::IsAt(points[1], {70, 0}));
    EXPECT_EQ(Reps::UpdateCurve3DBE(*rep, CurveOf(&GetSketch().GetHAxis()), nullptr, 1e6), Reps::InfiniteBounds);
    EXPECT_EQ(rep->GetBoundingElement().state, ZUKBoundsState::Infinite);
}

TEST_F(ElementGraphicsTest, AnUpdateReplacesAllPrimitivesAndKeepsTheirLook)
{
    const ZUKGraphicAttributeSet dashed(0xFF0C2400, 0x102030FF);
    const auto rep = ZUKNewGraphic<ZUK3DCustomRep>();
    // Three primitives go in, so the single figure expected below proves that the old ones were
    // removed and not just added to. Their common look is passed on to the new one.
    for (int i = 0; i < 3; ++i)
        rep->AddGP(ZUKNewGraphic<ZUK3DLineGP>(std::vector<Vec3f>(2)), dashed);

    ASSERT_EQ(Reps::Update3DRepForCurve(CurveOf(line), nullptr, *rep, nullptr, nullptr), 1);
    const Drawing drawing(*this, *rep);
    ASSERT_EQ(drawing.figures.size(), 1U);
    EXPECT_TRUE(drawing.FindLine({10, 20}, {30, 40}));
    EXPECT_EQ(drawing.figures[0].attributes, dashed);
    EXPECT_EQ(Reps::UpdateCurve3DBE(*rep, CurveOf(line), nullptr, 1e6), Reps::FiniteBounds);
    EXPECT_EQ(rep->GetBoundingElement().centre, Vec3f(20, 30, 0));

    // Limits that start and end at the same parameter leave no curve to draw. The update still
    // returns 1, but the representation ends up empty and an error is logged.
    const double onePoint[] = {1, 1};
    EXPECT_EQ(Reps::Update3DRepForCurve(CurveOf(line), nullptr, *rep, onePoint, nullptr), 1);
    EXPECT_EQ(rep->GetGPSize(), 0);
    EXPECT_TRUE(ErrorLog().Contains("couldn't create new gp"));
}

TEST_F(ElementGraphicsTest, FlatCurvesAndPointsGetTheirBounds)
{
    const ZUKGraphicOwner<ZUK2DCustomRep> flat(Reps::Create2DRepForCurve(CurveOf(line), nullptr, nullptr, nullptr));
    EXPECT_EQ(Reps::UpdateCurve2DBE(*flat, CurveOf(line), nullptr, 1e6), Reps::FiniteBounds);
    EXPECT_TRUE(IsNear(Vec2(flat->GetBoundingElement().high), {30, 40}, 1e-4));
    // The line reaches (30, 40), beyond the limit of 35, so its bounds are reported as infinite.
    // Without a curve, as in the next call, the bounds are left alone.
    EXPECT_EQ(Reps::UpdateCurve2DBE(*flat, CurveOf(line), nullptr, 35), Reps::InfiniteBounds);
    EXPECT_EQ(Reps::UpdateCurve2DBE(*flat, nullptr, nullptr, 35), Reps::BoundsUnchanged);

    const auto point = ZUKNewGraphic<ZUK3DPointRep>();
    EXPECT_EQ(Reps::UpdatePointRep(ZUKQuery<ZUKI2DPoint>(GetSketch().AddPoint({5, 50})), *point), 1);
    EXPECT_EQ(Reps::UpdatePoint3DBE(*point, nullptr, 60), Reps::FiniteBounds);
    EXPECT_EQ(Reps::UpdatePoint3DBE(*point, nullptr, 50), Reps::InfiniteBounds);
    // A point representation cannot take a curve, so the update reports 0.
    EXPECT_EQ(Reps::Update3DRepForCurve(CurveOf(line), nullptr, *point, nullptr, nullptr), 0);
}

TEST_F(ElementGraphicsTest, AnElementLooksLikeItsKindAndItsDiagnostic)
{
    EXPECT_EQ(LookOfLine(), ZUKGraphicAttributeSet(0xFF042400, 0xFFFFFFFF));
    line->SetEltType(ZUK2DEltType::Construction);
    EXPECT_EQ(LookOfLine(), ZUKGraphicAttributeSet(0xFF0C1400, 0x8C8C8CFF));

    // The red values equal the states 1 to 3, so the colour tells which entry was used.
    // WellDefined has no entry and falls back to green.
    GetSketcherOptions().diagnosticColors = {std::nullopt, ZUKColor{1, 0, 0}, ZUKColor{2, 0, 0}, ZUKColor{3, 0, 0},
                                             std::nullopt};
    for (int state = 1; state <= 3; ++state)
    {
        line->SetDiagnostic(static_cast<ZUKSktDiagnosticState>(state));
        EXPECT_EQ(LookOfLine().GetColor(), (ZUKColor{state, 0, 0}));
    }
    line->SetDiagnostic(ZUKSktDiagnosticState::WellDefined);
    EXPECT_EQ(LookOfLine().GetColor(), (ZUKColor{0, 255, 0}));

    line->SetDiagnostic(ZUKSktDiagnosticState::None);
    // No diagnostic means nothing to show: S_FALSE is not an error, and the line returns to the
    // grey of a construction element, which it still is.
    EXPECT_EQ(Properties::SetVisualDiagnosticOnObject(line), S_FALSE);
    EXPECT_EQ(LookOfLine().GetColor(), (ZUKColor{140, 140, 140}));
}

TEST_F(ElementGraphicsTest, ADiagnosticWithoutSettingsFails)
{
    GetSketcherOptions().kind = SettingsKind::None;
    line->SetDiagnostic(ZUKSktDiagnosticState::OverDefined);
    EXPECT_EQ(Properties::SetVisualDiagnosticOnObject(line), E_FAIL);
    // The failed call leaves the line in its standard white.
    EXPECT_EQ(LookOfLine().GetColor(), (ZUKColor{255, 255, 255}));
    EXPECT_EQ(Properties::SetVisualDiagnosticOnObject(&GetSketch()), E_FAIL);
    EXPECT_EQ(Properties::SetVisualDiagnosticOnObject(nullptr), E_INVALIDARG);
}

TEST_F(ElementGraphicsTest, StandardValuesFillOnlyWhatIsAskedFor)
{
    ZUKVisPropertiesValues values;
    Properties::FillPropertyValue(Properties::ElementType::Point, values, ZUKVisPropertyType::LineType);
    // A point has no line type, so asking for one leaves the values untouched.
    EXPECT_EQ(values, ZUKVisPropertiesValues());
    Properties::FillPropertyValue(Properties::ElementType::ThinCurve, values, ZUKVisPropertyType::Width);
    EXPECT_EQ(values.GetWidth(), 1);
    EXPECT_FALSE(values.GetColor());

    // 7 stands for no known kind. The call still succeeds and fills in a colour, and the log is
    // the only sign of the mistake.
    EXPECT_EQ(Properties::FillPropertyValue(static_cast<Properties::ElementType>(7), values, ZUKVisPropertyType::Color),
              S_OK);
    EXPECT_TRUE(values.GetColor());
    EXPECT_TRUE(ErrorLog().Contains("Bad property type"));
}

TEST_F(ElementGraphicsTest, ModelEventsColourAndHideAnElement)
{
    ZUKVisPropertiesValues own;
    own.SetWidth(4);
    ZUKQuery<ZUKIVisProperties>(line)->SetPropertiesAtt(own, ZUKVisPropertyType::All);
    // An inactive change starts without attributes; Activate then loads the element's own, here
    // the width of 4.
    ZUKModifyVolatileGAttr change(line, ZUKModifyVolatileGAttr::Mode::Inactive);
    EXPECT_FALSE(change.GetGAttr().GetWidth());
    change.Activate();
    EXPECT_EQ(change.GetGAttr().GetWidth(), 4);

    const auto events = ZUKQuery<ZUKIModelEvents>(line);
    change.GetGAttr().SetColor({1, 2, 3});
    events->Dispatch(*change.Clone());
    EXPECT_EQ(LookOfLine().GetColor(), (ZUKColor{1, 2, 3}));
    // Drops the colour again, so the next dispatch brings the line back to white.
    change.Reset();
    events->Dispatch(change);
    EXPECT_EQ(LookOfLine().GetColor(), (ZUKColor{255, 255, 255}));

    events->Dispatch(ZUKModifyShowAttribut(line, ZUKShowAttribut::NoShow));
    EXPECT_FALSE(Drawing(*this).FindLine({10, 20}, {30, 40}));
}

TEST_F(ElementGraphicsTest, TheAdapterForwardsOnceItsInterfaceIsNamed)
{
    const auto element = ZUKNew<ForeignElement>();
    const auto adapter = ZUKQuery<ZUKIVisProperties>(element);
    ZUKVisPropertiesValues values;
    values.SetWidth(4);
    ForeignPropertiesAdapter::ready = false;
    EXPECT_EQ(adapter->SetPropertiesAtt(values, ZUKVisPropertyType::Width), E_FAIL);
    ForeignPropertiesAdapter::ready = true;
    EXPECT_EQ(adapter->SetPropertiesAtt(values, ZUKVisPropertyType::Width), S_OK);

    ZUKVisPropertiesValues kept;
    // Reads from the store itself and not through the adapter, which proves that the values really
    // arrived there.
    ZUKQuery<ZUKIVisPropertiesAbstract>(element)->GetPropertiesAtt(kept, ZUKVisPropertyType::All,
                                                                   ZUKVisGeomType::Whole);
    EXPECT_EQ(kept, values);
}

TEST_F(ElementGraphicsTest, ADeepUpdateIsOneTransaction)
{
    const auto element = ZUKNew<ForeignElement>();
    element->DeepVisuUpdate();
    // The two middle events share a class, so only their number is visible here. The exchange
    // clears the log for the second check.
    EXPECT_EQ(std::exchange(element->events, ""),
              "ZUKBeginTransactionOn ZUKSktModifyEmpty ZUKSktModifyEmpty ZUKEndTransactionOn ");
    Reps::BeginTransaction(*element);
    Reps::EndTransaction(*element);
    EXPECT_EQ(element->events, "ZUKBeginTransactionOn ZUKEndTransactionOn ");
}

TEST_F(ElementGraphicsTest, NestedUpdatesEmptyOnceAndRebuildOnce)
{
    using Mode = ZUKSktModifyEmpty::Mode;
    const CapturedTrace trace("VOQ_EmptySketch");
    const auto element = ZUKNew<ForeignElement>();
    const auto bag = ZUKNewGraphic<ZUK3DBagRep>();
    const auto other = ZUKNewGraphic<ZUK3DBagRep>();
    bag->AddNew<ZUK3DPointRep>();
    // This point belongs to both bags, so the check on the other bag's size shows that emptying
    // only detaches children from the bag being updated.
    bag->AddChild(other->AddNew<ZUK3DPointRep>());

    ZUKSktModifyEmptyHelper helper;
    const auto callback = [](ZUKBaseUnknown* object)
    { ZUKSysDynamicCast<ForeignElement>(object)->events += "emptied"; };
    ASSERT_EQ(helper.Init(element, callback), 1);
    EXPECT_EQ(helper.Init(element, callback), 0);
    int keep = -1;
    // Gives -1 when the helper does not handle the event, and otherwise what it wrote to keep: 1
    // while an update is open, 0 once it is finished.
    const auto send = [&](Mode mode)
    { return helper.ModifyRep(ZUKSktModifyEmpty(element, mode), keep, *bag) ? keep : -1; };

    EXPECT_EQ(send(Mode::Empty), 1);
    EXPECT_EQ(send(Mode::Empty), 1);
    EXPECT_EQ(send(Mode::Fill), 1);
    // The depth has gone 1, 2, 1. An empty that follows a fill is reported and adds no level,
    // since a single fill below is enough to finish the update.
    EXPECT_EQ(send(Mode::Empty), 1);
    EXPECT_TRUE(ErrorLog().Contains("Invalid situation, empty received"));
    // An ordinary modification is not the helper's business: it returns 0 and leaves the open
    // update as it is.
    EXPECT_EQ(helper.ModifyRep(ZUKModify(element), keep, *bag), 0);
    EXPECT_EQ(send(Mode::Fill), 0);
    EXPECT_EQ(send(Mode::Fill), 0) << "a stray fill";

    // Four empties were sent, but the callback ran just once.
    EXPECT_EQ(element->events, "emptied");
    EXPECT_TRUE(bag->GetChildren()->empty());
    EXPECT_EQ(other->GetChildren()->size(), 1U);
    EXPECT_TRUE(trace.Contains("-> _empty_transaction==0, forcing _rep rebuild"));
}

TEST_F(ElementGraphicsTest, APixelGivesSketchCoordinatesUnlessThePlaneIsEdgeOn)
{
    const auto position = ZUKQuery<ZUKISketchPositionForISODisplay>(&GetSketch());
    // At 5 pixels to a unit around (500, 500) this is the model point (50, 80). The sketch is
    // shifted by 10 along x, which leaves (40, 80).
    const double pixel[] = {750, 100};
    Vec2 uv;
    const ZUKMathTransformation shifted(ZUKMathPlane({10, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    EXPECT_EQ(position->GetMousePosition(&GetViewer(), pixel, shifted, uv.data()), S_OK);
    EXPECT_TRUE(IsNear(uv, {40, 80}));

    // This plane is spanned by x and z and is seen as a line in the default view, so a pixel has
    // no single point on it.
    const ZUKMathTransformation edgeOn(ZUKMathPlane({}, {1, 0, 0}, {0, 0, 1}));
    EXPECT_EQ(position->GetMousePosition(&GetViewer(), pixel, edgeOn, uv.data()), E_FAIL);
    EXPECT_EQ(position->GetMousePosition(nullptr, pixel, shifted, uv.data()), E_INVALIDARG);
}

TEST_F(ElementGraphicsTest, AnElementsPathRunsThroughItsSketch)
{
    ZUKHandle<ZUKPathElement> built;
    ASSERT_TRUE(ZUKQuery<ZUKIBuildPath>(line));
    ASSERT_EQ(ZUKQuery<ZUKIBuildPath>(line)->GetElementPath(nullptr, *built.Out()), S_OK);
    // The path built on request and the one from path access have to agree: the element comes last
    // and its sketch right before it.
    for (const auto& path : {built, ZUKQuery<ZUKIPathAccess>(line)->GetElementPath()})
    {
        ASSERT_TRUE(path);
        EXPECT_TRUE(ZUKComCmp(path->GetLeaf(), line));
        EXPECT_TRUE(ZUKComCmp((*path)[path->GetSize() - 2], &GetSketch()));
    }
}

} // namespace
