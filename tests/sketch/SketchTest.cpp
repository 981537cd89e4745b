/*
 * Tests a sketch both through its own classes and through the interfaces that it answers:
 * trimming, shared points, constraints, topology, undo, lifetimes, grids and transient geometry.
 * Each test starts from a fresh sketch in the fixture, which also compares the number of live
 * components before and after. Describe turns a sketch into text so that two states can be
 * compared as strings, while Mirror and Mourner record what the sketch and its elements announce.
 */
#include "sketch/standin/Sketch.h"
#include "support/Checks.h"

#include <ZUKI2DConstraintAnalysis.h>
#include <ZUKI2DConstraintFactory.h>
#include <ZUKI2DTopologicalOperators.h>
#include <ZUKISktLifeObserver.h>
#include <ZUKITransient2DGeomFactory.h>
#include <ZUKPathElement.h>

#include <set>
#include <sstream>

using namespace plexor;

namespace
{

using Type = ZUK2DCstType;

/// Keeps the set of elements from the notifications alone, as a viewer does.
struct Mirror final : SketchListener
{
    // Creations and removals of one serial have to alternate, or the test fails. An undo that
    // brings back a removed element must therefore announce it as created again, under its old
    // serial.
    void OnCreated(SketchElement& element) override { EXPECT_TRUE(serials.insert(element.GetSerial()).second); }
    void OnModified(SketchElement& element) override { modified.insert(element.GetSerial()); }
    void OnRemoved(SketchElement& element) override { EXPECT_EQ(serials.erase(element.GetSerial()), 1U); }

    std::set<std::uint64_t> serials;
    std::set<std::uint64_t> modified;
};

struct Mourner : ZUKISktLifeObserver
{
    // The alias is read while the object can still be queried. The observer then takes itself off
    // the object from inside the notification, so the sender has to cope with its observers
    // changing during the call.
    HRESULT OnObjectDestruction(ZUKBaseUnknown* object, int) override
    {
        deaths.push_back(ZUKQuery<ZUKIAlias>(object)->GetAlias());
        return ZUKQuery<ZUKISktLifeObservable>(object)->RemoveObserver(this);
    }

    std::vector<std::string> deaths;
};

std::string Describe(const Sketch& sketch)
{
    std::ostringstream text;
    // Seventeen significant digits tell any two different doubles apart, so equal texts mean equal
    // box coordinates and not merely close ones.
    text.precision(17);
    for (SketchGeometry* geometry : sketch.GetGeometries())
    {
        text << geometry->GetAlias() << geometry->GetBox().min << geometry->GetBox().max << geometry->IsConstruction()
             << geometry->GetConstraints().size();
        if (const auto* point = ZUKSysDynamicCast<SketchPoint>(geometry))
            text << " used by " << point->GetCurves().size();
        if (const auto* curve = ZUKSysDynamicCast<SketchCurve>(geometry))
        {
            // Serials show which point object is bound to a role, not just where it lies; 0 marks
            // a role without a point.
            for (const PointRole role : PointRoles)
                text << ' ' << (curve->GetPoint(role) ? curve->GetPoint(role)->GetSerial() : 0);
        }
        text << '\n';
    }
    for (SketchConstraint* constraint : sketch.GetConstraints())
        text << constraint->GetAlias() << '\n';
    return text.str();
}

class SketchTest : public testing::Test
{
protected:
    // Must stay the first member. It counts the live components before the sketch is made and, as
    // members are destroyed in reverse order, counts them again after the sketch handle has let
    // go.
    LeakCheck leaks;
    ZUKHandle<Sketch> sketch = ZUKNew<Sketch>();
};

TEST_F(SketchTest, ElementsAnswerOnlyTheirOwnKind)
{
    // The position in this list is the number that the cases below give as their own kind.
    const IID kinds[] = {QVDPoint2D::ClassId(),   QVDLine2D::ClassId(),      QVDCircle2D::ClassId(),
                         QVDEllipse2D::ClassId(), ZUKI2DParabola::ClassId(), ZUKI2DHyperbola::ClassId()};
    // The last column is an index into kinds. The spline has -1 because it answers none of the
    // six, yet it still counts as a curve, since only 0 marks a point.
    const std::tuple<SketchGeometry*, const char*, int> cases[] = {
        {sketch->AddPoint({1, 1}), "2DPoint", 0},
        {&sketch->GetOrigin(), "2DAxis_Origin", 0},
        {sketch->AddLine({0, 0}, {1, 1}), "2DLine", 1},
        {&sketch->GetVAxis(), "2DAxis_VDirection", 1},
        {sketch->AddArc({0, 0}, 1, 0, 1), "2DCircle", 2},
        {sketch->AddEllipse({0, 0}, {1, 0}, 1, 1), "2DEllipse", 3},
        {sketch->AddParabola({0, 0}, {1, 0}, 1), "2DParabola", 4},
        {sketch->AddHyperbola({0, 0}, {1, 0}, 1, 1, -1, 1), "2DHyperbola", 5},
        {sketch->AddSpline({{0, 0}, {1, 1}}), "2DSplineCurve", -1}};
    for (const auto& [element, lateType, own] : cases)
    {
        EXPECT_TRUE(element->IsAKindOf(lateType) && element->GetLateType()->IsAKindOf("SketchElement")) << lateType;
        EXPECT_EQ(ZUKQuery<QVDCurve2D>(element) != nullptr, own != 0) << lateType;
        // For the arc, whose own kind is 2, the query must succeed at index 2 and fail at the
        // other five.
        for (int kind = 0; kind < 6; ++kind)
            EXPECT_EQ(element->QueryInterface(kinds[kind], ZUKBaseUnknown_var().Out()) == S_OK, kind == own)
                << lateType;
    }
}

TEST_F(SketchTest, PointsAreMadeOnceAndAnUnusedOneLeavesWhenReplaced)
{
    SketchLine* line = sketch->AddLine({0.1, 0.2}, {10.3, 7.7});
    EXPECT_FALSE(line->GetEndPoint());
    // The handle keeps the point alive after it has left the sketch, so that its owner can still
    // be asked for below.
    const ZUKHandle end = line->MakePoint(PointRole::End);
    EXPECT_EQ(end->GetPosition(), Vec2(10.3, 7.7));
    EXPECT_TRUE(end->IsEqual(line->MakeEndPoint()));
    // Setting the point that is already bound must not be taken for a replacement, which would
    // drop it from the sketch.
    EXPECT_EQ(line->SetEndPoint(end), S_OK);
    EXPECT_TRUE(end->GetOwner());

    SketchPoint* constrained = sketch->AddPoint({10.3, 7.7});
    sketch->AddConstraint(Type::Distance, constrained, &sketch->GetHAxis());
    // The old end point is now used by no curve and no constraint, so it leaves the sketch.
    EXPECT_EQ(line->SetEndPoint(constrained), S_OK);
    EXPECT_FALSE(end->GetOwner());
    // This time the replaced point stays, because the distance constraint still refers to it.
    EXPECT_EQ(line->SetEndPoint(sketch->AddPoint({10.3, 7.7})), S_OK);
    EXPECT_TRUE(constrained->GetOwner());

    // Refused because this point no longer belongs to the sketch; the next call is refused because
    // a line is not a point.
    EXPECT_EQ(line->SetEndPoint(end), E_INVALIDARG);
    EXPECT_EQ(line->SetEndPoint(line), E_INVALIDARG);
    EXPECT_FALSE(line->MakePoint(PointRole::Centre));
}

TEST_F(SketchTest, RetrimmingFollowsThePointerPastTheOtherEnd)
{
    SketchCurve* const curves[] = {sketch->AddLine({0, 0}, {2, 0}), sketch->AddParabola({5, 5}, {0, 3}, 8),
                                   sketch->AddHyperbola({5, 5}, {-2, 1}, 3, 2, -8, 8)};
    for (SketchCurve* element : curves)
    {
        // A copy of the untrimmed curve, so its parameters keep naming the same positions, while
        // the reference below follows each change of the element.
        const Curve whole = element->GetCurve();
        const Curve& curve = element->GetCurve();
        const Vec2 start = whole.At(0.5);
        element->CreateStartPoint(start.data());
        element->MakeEndPoint();
        // Counted once both end points exist: trimming again has to move them, not add new ones.
        const size_t count = sketch->GetGeometries().size();

        Vec2 end;
        // With the start at 0.5, these values put the end after the start, before it, on it, after
        // it and before it again.
        for (const double t : {1.5, -1.0, 0.5, 2.0, -0.3})
        {
            // At 0.5 the expected end is still the one from the round before, at -1.0. The first
            // value must not be 0.5, as no end has been recorded by then.
            end = t == 0.5 ? end : whole.At(t); // on the start itself it stays where it was
            // The pointer lies 0.1 beside the curve, so the end has to land on the nearest point
            // of the curve and not on the pointer itself.
            const Vec2 pointer = whole.At(t) + 0.1 * Normalized(Perpendicular(whole.At(t, 1)));
            EXPECT_TRUE(element->CreateEndPoint(pointer.data())->IsEqual(element->GetEndPoint()));
            // Giving the start again at its old place must leave the end alone.
            element->CreateStartPoint(start.data());

            // The parameters stay ascending from start to end even when the end has passed the
            // start, which means that the curve itself has to turn round.
            EXPECT_LT(curve.GetFirstParameter(), curve.GetLastParameter());
            EXPECT_TRUE(IsNear(curve.At(curve.GetFirstParameter()), start));
            EXPECT_TRUE(IsNear(curve.At(curve.GetLastParameter()), end));
            EXPECT_TRUE(IsNear(element->GetPoint(PointRole::End)->GetPosition(), end));
        }
        EXPECT_EQ(sketch->GetGeometries().size(), count);
    }

    // The last end was at -0.3, before the start at 0.5, so the line that was drawn towards +x now
    // runs towards -x.
    Vec2 direction;
    ZUKQuery<QVDLine2D>(curves[0])->GetLineData(nullptr, direction.data());
    EXPECT_EQ(direction, Vec2(-1, 0));
}

TEST_F(SketchTest, CurvesAndTheirPointsTakeEachOtherAlong)
{
    SketchCircle* arc = sketch->AddArc({0, 0}, 10, 0, ZUKPI / 2);
    SketchLine* line = sketch->AddLine({10, 0}, {30, 5});
    SketchPoint* joint = arc->MakePoint(PointRole::Start);
    line->Bind(PointRole::Start, joint);

    // Moving the centre by (1, 2) shifts the whole arc, so its start goes from (10, 0) to (11, 2)
    // and takes the start of the line along. The far end of the line stays at (30, 5).
    ASSERT_TRUE(arc->MakePoint(PointRole::Centre)->MoveTo({1, 2}));
    EXPECT_EQ(joint->GetPosition(), Vec2(11, 2));
    EXPECT_EQ(line->GetCurve().GetStart(), Vec2(11, 2));
    EXPECT_EQ(line->GetCurve().GetEnd(), Vec2(30, 5));

    // The radius that closes a sector follows both of its ends.
    SketchLine* radius = sketch->AddLine({1, 2}, {11, 2});
    radius->Bind(PointRole::Start, arc->GetPoint(PointRole::Centre));
    radius->Bind(PointRole::End, joint);
    // The arc keeps its end at (1, 12) and its quarter turn, so a start at (21, -8) needs the
    // centre at (1, -8) and a radius of 20 instead of 10.
    ASSERT_TRUE(joint->MoveTo({21, -8}));
    EXPECT_TRUE(IsNear(arc->GetCurve().GetEnd(), {1, 12}));
    EXPECT_TRUE(IsNear(radius->GetCurve().GetStart(), {1, -8}));

    SketchLine* anchored = sketch->AddLine({0, 0}, {1, 1});
    anchored->Bind(PointRole::Start, &sketch->GetOrigin());
    // The three refused changes below must leave no trace, not even in elements that were visited
    // before the refusal.
    const std::string before = Describe(*sketch);
    // The new segment would start at (0, 1), but its start is bound to the origin, which cannot
    // move.
    EXPECT_FALSE(anchored->Reshape(Curve::MakeSegment({0, 1}, {1, 2})));
    EXPECT_FALSE(joint->MoveTo({30, 5})) << "it would collapse the line";
    EXPECT_FALSE(sketch->GetOrigin().MoveTo({1, 0}));
    EXPECT_EQ(Describe(*sketch), before);

    SketchEllipse* ellipse = sketch->AddEllipse({0, 0}, {7, 0}, 4, 2);
    SketchPoint* centre = ellipse->MakePoint(PointRole::Centre);
    // The last argument is a ratio to the length of the axis vector: (0, 5) with 2 reaches 5 along
    // y and 10 along x. Around the centre (3, 3) this puts the upper corner of the box at (13, 8).
    ASSERT_EQ(ellipse->SetEllipseData(Vec2(3, 3).data(), Vec2(0, 5).data(), 2), S_OK);
    // A ratio of 0 would flatten the ellipse. The call fails as a whole, so the centre does not go
    // to (9, 9) either.
    EXPECT_EQ(ellipse->SetEllipseData(Vec2(9, 9).data(), Vec2(0, 5).data(), 0), E_FAIL);
    EXPECT_EQ(centre->GetPosition(), Vec2(3, 3));
    EXPECT_TRUE(IsNear(ellipse->GetBox().max, {13, 8}));
}

TEST_F(SketchTest, TheFactoryMakesOnlyConstraintsThatMeanSomethingAndDimensionsMeasure)
{
    SketchPoint* point = sketch->AddPoint({20, -7});
    SketchLine* line = sketch->AddLine({0, 0}, {-3, 4});
    SketchCircle* circle = sketch->AddCircle({20, 5}, 2);
    SketchPoint* centre = circle->MakePoint(PointRole::Centre);
    // The first radius is deliberately the smaller one: the major radius is expected to be 3 and
    // the minor 8, so the two go by their order and not by their size.
    SketchEllipse* ellipse = sketch->AddEllipse({0, 0}, {1, 1}, 3, 8);
    SketchSpline* spline = sketch->AddSpline({{0, 0}, {1, 2}, {3, 0}});
    SketchLine* axis = &sketch->GetHAxis();
    const auto other = ZUKNew<Sketch>();

    struct Case
    {
        Type type;
        IUnknown* first;
        IUnknown* second;
        bool made;
        std::optional<double> value = {};
    };
    // Refused are, among others, an element paired with itself, a missing or foreign partner, and
    // a circle with its own centre, while a repeated constraint is accepted. The values follow
    // from the geometry: (20, -7) lies 7 from the horizontal axis and 12 from the centre (20, 5),
    // the line to (-3, 4) is 5 long, and the ellipse along (1, 1) makes an angle of a quarter of
    // pi.
    const Case cases[] = {{Type::On, circle, point, true},
                          {Type::On, circle, point, true},
                          {Type::On, line, axis, true},
                          {Type::On, point, point, false},
                          {Type::On, circle, line, false},
                          {Type::On, point, nullptr, false},
                          {Type::On, point, &other->GetOrigin(), false},
                          {Type::Concentric, point, circle, true},
                          {Type::Concentric, centre, circle, false},
                          {Type::Concentric, circle, centre, false},
                          {Type::Tangent, circle, line, true},
                          {Type::Tangent, line, axis, false},
                          {Type::Parallel, ellipse, line, true},
                          {Type::Parallel, circle, line, false},
                          {Type::Perpendicular, line, spline, true},
                          {Type::Middle, line, point, true},
                          {Type::Horizontal, circle, nullptr, false},
                          {Type::Vertical, line, sketch, false},
                          {Type::None, point, line, false},
                          {Type::Distance, point, axis, true, 7},
                          {Type::Distance, point, centre, true, 12},
                          {Type::Length, line, nullptr, true, 5},
                          {Type::Radius, circle, nullptr, true, 2},
                          {Type::Radius, line, nullptr, false},
                          {Type::MajorRadius, ellipse, nullptr, true, 3},
                          {Type::MinorRadius, ellipse, nullptr, true, 8},
                          {Type::Angle, ellipse, axis, true, ZUKPI / 4}};
    for (const Case& c : cases)
    {
        // The loop variable refers into the array, so the difference is the index of the case,
        // which a failure then prints.
        SCOPED_TRACE(&c - cases);
        const auto made = ZUKQuery<ZUKI2DConstraintFactory>(sketch)->CreateConstraint(
            c.first, nullptr, c.second, nullptr, nullptr, nullptr, nullptr, c.type);
        ASSERT_EQ(made != nullptr, c.made);
        if (const auto* constraint = ZUKSysDynamicCast<SketchConstraint>(made))
        {
            EXPECT_EQ(constraint, sketch->GetConstraints().back());
            EXPECT_TRUE(constraint->GetFirst().IsEqual(c.first));
            // A missing value becomes -1 on both sides, so a constraint that should not measure
            // anything fails here if it reports a value.
            EXPECT_NEAR(constraint->GetValue().value_or(-1), c.value.value_or(-1), 1e-12);
        }
    }
}

TEST_F(SketchTest, TopologyTellsEndsFromCentres)
{
    // Three curves share the point (5, 5): the line starts there, the construction line ends there
    // and the circle is centred there.
    SketchLine* line = sketch->AddLine({5, 5}, {9, 9});
    SketchLine* helper = sketch->AddLine({0, 5}, {5, 5});
    SketchCircle* circle = sketch->AddCircle({5, 5}, 1);
    SketchPoint* point = line->MakePoint(PointRole::Start);
    helper->SetEndPoint(point);
    helper->SetEltType(ZUK2DEltType::Construction);
    circle->SetCenterPoint(point);
    SketchConstraint* distance = sketch->AddConstraint(Type::Distance, &sketch->GetVAxis(), point);

    using List = ZUKListValZUKBaseUnknown_var;
    List all, ordinary, constraints, centred;
    // The flag decides whether construction curves are included. The circle appears in neither
    // list, because its centre is not an end; it is reported by the dependencies instead.
    ZUKQuery<ZUKI2DTopologicalOperators>(sketch)->GetConnectedCurves(point, all, true);
    ZUKQuery<ZUKI2DTopologicalOperators>(sketch)->GetConnectedCurves(point, ordinary, false);
    ZUKQuery<ZUKI2DConstraintAnalysis>(sketch)->GetDependencies({point}, constraints, centred);
    EXPECT_EQ(all, (List{line, helper}));
    EXPECT_EQ(ordinary, List{line});
    EXPECT_EQ(constraints, List{distance});
    EXPECT_EQ(centred, List{circle});
}

TEST_F(SketchTest, UndoRestoresEverythingAndListenersKeepUp)
{
    Mirror mirror;
    sketch->AddListener(mirror);
    SketchLine* line = sketch->AddLine({0, 0}, {10, 0});
    SketchPoint* start = line->MakePoint(PointRole::Start);
    line->MakeEndPoint();
    SketchCircle* circle = sketch->AddCircle({3, 3}, 2);
    sketch->AddConstraint(Type::Radius, circle);
    circle->Bind(PointRole::Centre, start);
    sketch->AddConstraint(Type::Horizontal, line);
    const std::string before = Describe(*sketch);
    const std::set<std::uint64_t> serials = mirror.serials;

    // The second round uses the same pointers as the first, so an undo has to bring back the very
    // same objects in a state that can be edited again.
    for (int command = 0; command < 2; ++command)
    {
        sketch->GetJournal().Begin();
        SketchParabola* parabola = sketch->AddParabola({10, 0}, {0, 1}, 4);
        line->SetEndPoint(parabola->CreateStartPoint(Vec2(10, 0).data()));
        // The start point is now shared with the line, so moving it along the parabola reshapes a
        // second curve within the same command.
        parabola->CreateStartPoint(Vec2(12, 1).data());
        // Two moves of one point in one command: the undo must return to the position before the
        // first, not to the one between them.
        start->MoveTo({-1, 1});
        start->MoveTo({-2, 2});
        line->SetEltType(ZUK2DEltType::Construction);
        sketch->AddConstraint(Type::Tangent, parabola, circle);
        sketch->Remove(*circle);
        sketch->Remove(*start);
        // The mirror was added after the sketch had made its origin and two axes, so these three
        // are missing from its set.
        EXPECT_EQ(mirror.serials.size(), sketch->GetGeometries().size() + sketch->GetConstraints().size() - 3);

        // Cleared so that the check after the undo sees only what the undo itself reports.
        mirror.modified.clear();
        sketch->GetJournal().Undo();
        EXPECT_EQ(Describe(*sketch), before);
        EXPECT_EQ(mirror.serials, serials);
        EXPECT_TRUE(mirror.modified.contains(line->GetSerial()));
    }

    sketch->GetJournal().Begin();
    const SketchPoint* kept = sketch->AddPoint({1, 1});
    // Once committed, the command is closed, so the undo that follows must not take the point
    // away.
    sketch->GetJournal().Commit();
    sketch->GetJournal().Undo();
    EXPECT_EQ(sketch->GetGeometries().back(), kept);
    // The mirror is a local that dies before the fixture's sketch, which must not be left with a
    // reference to it.
    sketch->RemoveListener(mirror);
}

TEST_F(SketchTest, AnElementDiesWhenItLeavesOrOutlivesItsSketch)
{
    Mourner mourner;
    // Both handles outlast the elements' time in the sketch, so the notifications below come from
    // leaving it and not from the last release.
    const ZUKHandle removed = sketch->AddPoint({1, 1});
    const ZUKHandle survivor = sketch->AddLine({0, 0}, {1, 0});
    removed->SetName("removed");
    survivor->SetName("survivor");
    survivor->MakeEndPoint();
    sketch->AddConstraint(Type::Horizontal, survivor);
    removed->AddObserver(&mourner);
    // Registered twice on purpose: the death must still be recorded only once.
    removed->AddObserver(&mourner);
    survivor->AddObserver(&mourner);

    sketch->Remove(*removed);
    EXPECT_EQ(mourner.deaths, std::vector<std::string>{"removed"});
    // Letting go of the sketch makes its remaining elements leave. The survivor can still be
    // called, but it has no sketch, can make no points and has lost its constraint.
    sketch.Reset();
    EXPECT_EQ(mourner.deaths, (std::vector<std::string>{"removed", "survivor"}));
    EXPECT_EQ(ZUKAsk<ZUKISketch>(&SketchLine::GetSketch, survivor).result, E_FAIL);
    EXPECT_FALSE(survivor->MakeStartPoint());
    EXPECT_TRUE(survivor->GetConstraints().empty());
}

TEST_F(SketchTest, AGridOfItsOwnIsGivenInSpace)
{
    // The plane maps sketch coordinates (x, y) to (5, x, y) in space, which gives the expected
    // values below: (1, 2) becomes (5, 1, 2) and (3, 4) becomes (5, 3, 4). The direction is not
    // shifted by the plane's origin.
    sketch = ZUKNew<Sketch>(ZUKMathPlane({5, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    // The interface is there only once the sketch has a grid of its own.
    EXPECT_FALSE(ZUKQuery<ZUKISketchGridSettings>(sketch));

    sketch->SetOwnGrid(SketchGrid{.origin = {1, 2}, .points = {{3, 4}}});
    const auto grid = ZUKQuery<ZUKISketchGridSettings>(sketch);
    ASSERT_TRUE(grid);
    ZUKSketchGridType type{};
    Vec3 origin, direction;
    ZUKListValZUKMathPoint points;
    grid->GetGridType(&type);
    grid->GetOrigin(origin);
    grid->GetVDirection(direction);
    grid->GetGridPoints(points);
    EXPECT_EQ(type, ZUKSketchGridType::ListedPoints);
    EXPECT_EQ(origin, Vec3(5, 1, 2));
    EXPECT_EQ(direction, Vec3(0, 0, 1));
    EXPECT_EQ(points, ZUKListValZUKMathPoint{Vec3(5, 3, 4)});
}

TEST_F(SketchTest, TransientGeometryStandsForWhatIsPickedBehindTheSketch)
{
    EXPECT_FALSE(ZUKQuery<ZUKITransient2DGeomFactory>(sketch));
    const auto edge = ZUKNew<ZUKBaseUnknown>();
    SketchLine* image = sketch->AddLine({0, 0}, {1, 1});
    EXPECT_FALSE(ZUKQuery<ZUKISktTransientGeom2D>(image));

    sketch->MakeTransient(*image, *edge);
    // Only the origin and the two axes remain: the image no longer counts among the geometries of
    // the sketch.
    EXPECT_EQ(sketch->GetGeometries().size(), 3U);
    EXPECT_TRUE(ZUKQuery<ZUKISktTransientGeom2D>(image) && !ZUKQuery<ZUKISketchElement>(image));

    const auto factory = ZUKQuery<ZUKITransient2DGeomFactory>(sketch);
    ZUKListValZUKBaseUnknown_var found;
    // Both calls use the same list, so the final comparison also shows that this one, whose path
    // leads to the sketch and not to the edge, added nothing.
    EXPECT_EQ(factory->GetTransientGeometries(nullptr, ZUKNew<ZUKPathElement>(sketch), found, nullptr), S_FALSE);
    EXPECT_EQ(factory->GetTransientGeometries(nullptr, ZUKNew<ZUKPathElement>(edge), found, nullptr), S_OK);
    EXPECT_EQ(found, ZUKListValZUKBaseUnknown_var{image});
}

} // namespace
