/*
 * Checks which constraint candidates a sketch element offers for a pointer position and a parent,
 * and what accepting a candidate then writes into the sketch. Tests that stop at the offer ask a
 * shape for a candidate and look at its position, or at its absence. Tests that go further first
 * put the shape's access at the candidate's position, then hand the candidate to a creation call
 * and count the objects collected in a shared list. Others drive the geometry access directly, or
 * move the pointer through the whole assistant.
 */
#include "constraints/ZUKSktStandardAccess.h"
#include "support/Workbench.h"

#include <ZUKSketchingAssistantModel.h>
#include <ZUKSketchingElementToolbox.h>
#include <ZUKSktConstraint.h>
#include <ZUKSktCstQueryModelToolbox.h>
#include <ZUKSktLine.h>
#include <ZUKSktManipulate.h>
#include <ZUKSktPoint.h>

using namespace plexor;

namespace
{

using Kind = ZUKSktConstraintType;
using Candidate = ZUKHandle<ZUKSktConstraint>;
using Creations = ZUKSktCstQueryModelToolbox;

class CandidateBuilders : public WorkbenchTest
{
protected:
    // The result code is dropped, so a refusal shows only as an empty handle. Tests for a refusal
    // therefore check the handle, and the others may use it at once.
    static Candidate Build(ZUKISketchingElement& shape, int access, Kind kind, Vec2 pos, IUnknown* parent)
    {
        Candidate candidate;
        shape.GetPossibleCst(access, kind, pos.data(), parent, nullptr, candidate.Out());
        return candidate;
    }

    /// With its access positioned, as after a valuation.
    static Candidate Accept(ZUKISketchingElement& shape, int access, Kind kind, Vec2 pos, IUnknown* parent)
    {
        Candidate candidate = Build(shape, access, kind, pos, parent);
        // The candidate is dereferenced without a check, so this serves only cases where Build
        // succeeds. Of the three elements the first is the access being dragged, and it has to be
        // at the candidate's position before a creation call reads the shape.
        ZUKBaseUnknown_var elements[3];
        candidate->GetElements(elements[0].Out(), elements[1].Out(), elements[2].Out());
        ZUKSysDynamicCast<ZUKSktGeometryAccess>(elements[0].Get())->SetPosition(candidate->GetPosition().data());
        return candidate;
    }

    // Only the start is set. The end is what access 2 moves, so it stays open until a candidate or
    // SetPosition supplies it.
    static ZUKHandle<ZUKSktLine> LineFrom(Vec2 start)
    {
        auto line = ZUKNew<ZUKSktLine>();
        line->SetStartPoint(start.data());
        return line;
    }

    Sketch& sketch = GetSketch();
    // Collects what the creation calls make. It is not emptied between calls, so a test that
    // counts twice clears it first.
    ZUKListValZUKBaseUnknown_var created;
};

TEST_F(CandidateBuilders, CircleTakesTheTangentRadiusOnItsSide)
{
    const auto shape = ZUKNew<ZUKSktManipulate>(&sketch);
    shape->SetObjToManip(sketch.AddCircle({0, 0}, 1));
    const struct
    {
        // A circle about the origin touches one of radius 10 at distance d when its own radius is
        // |d - 10| or d + 10. For d = 4 these are 6 and 14, so a pointer at 3 takes 6 and one at
        // 12 takes 14. For d = 10 the smaller radius is 0, which makes no circle, and at d = 0 the
        // circles are concentric and have no tangent radius. An expected 0 stands for no
        // candidate.
        double apart, radius, tangentRadius;
    } cases[] = {{4, 3, 6}, {4, 12, 14}, {30, 18, 20}, {30, 35, 40}, {10, 15, 20}, {10, 5, 0}, {0, 5, 0}};

    for (const auto& c : cases)
    {
        // The pointer lies on the y axis above the centre, so the y of the candidate's position is
        // the radius itself.
        const Candidate found = Build(*shape, 3, Kind::Tangent, {0, c.radius}, sketch.AddCircle({c.apart, 0}, 10));
        EXPECT_NEAR(found ? found->GetPosition().y() : 0, c.tangentRadius, 1e-9) << c.apart << ' ' << c.radius;
    }
}

TEST_F(CandidateBuilders, LineTakesTheTangentNearerThePointer)
{
    const auto line = LineFrom({0, 0});
    IUnknown* circle = sketch.AddCircle({25, 0}, 15);
    // The tangent from the origin runs along (0.8, 0.6) and touches the circle at (16, 12). The
    // candidate is not that touching point but the pointer's foot on the tangent: 43 * 0.8 + 26 *
    // 0.6 = 50, hence (40, 30).
    EXPECT_TRUE(IsNear(Build(*line, 2, Kind::Tangent, {43, 26}, circle)->GetPosition(), {40, 30}));
    EXPECT_TRUE(IsNear(Build(*line, 2, Kind::Tangent, {43, -26}, circle)->GetPosition(), {40, -30}));
    // The line starts inside this circle, 1 from its centre with a radius of 15, so no tangent
    // passes through its start.
    EXPECT_FALSE(Build(*line, 2, Kind::Tangent, {43, 26}, sketch.AddCircle({1, 0}, 15)));
    EXPECT_FALSE(Build(*line, 2, Kind::OnCurve, {43, 26}, sketch.AddLine({0, 1}, {10, 5})));
}

TEST_F(CandidateBuilders, KindMustSuitItsParents)
{
    const auto line = LineFrom({0, 0});
    EXPECT_FALSE(Build(*line, 2, Kind::Internal, {5, 0}, sketch.AddPoint({1, 1})));
    EXPECT_FALSE(Build(*line, 2, Kind::Parallel, {5, 0}, nullptr));
    EXPECT_TRUE(AbendLog().Contains("not compliant"));
}

TEST(SnapOnRotatedLine, TakesAReferenceOfAnyLength)
{
    const double centre[] = {0, 0};
    const double reference[] = {5, 0};
    const double cursor[] = {10.05, 9.95};
    Vec2 foot;
    using Toolbox = ZUKSketchingElementToolbox;
    // The reference gives only a direction: it is 5 long, yet the foot comes out at (10, 10),
    // about 14.1 from the centre. The cursor is 0.071 from that diagonal, within the tolerance of
    // 0.1.
    EXPECT_DOUBLE_EQ(Toolbox::SnapOnRotatedLine(centre, reference, cursor, 0.1, foot.data(), 4, ZUKPI / 2), ZUKPI / 4);
    EXPECT_TRUE(IsNear(foot, {10, 10}));
    // The foot is optional and may be null.
    EXPECT_EQ(Toolbox::SnapOnRotatedLine(centre, reference, cursor, 100, nullptr, 4, 3.5), 0);
}

TEST_F(CandidateBuilders, AccessReadsTheShapeAtItsPosition)
{
    const auto access = ZUKNew<ZUKSktStandardAccess>(LineFrom({0, 3}).Get(), 2);
    // Until the access has a position the line has no second end, so there is no line data to
    // give.
    EXPECT_EQ(access->GetLineData(nullptr, nullptr), E_FAIL);
    access->SetPosition(Vec2(4, 0).data());

    Vec2 low;
    Vec2 high;
    ASSERT_EQ(access->GetBoundingBox(low.data(), high.data()), S_OK);
    EXPECT_EQ(low, Vec2(0, 0));
    EXPECT_EQ(high, Vec2(4, 3));

    Vec2 foot;
    // The line runs 5 from (0, 3) to (4, 0), along (0.8, -0.6). The point (7, 4) projects to 7 *
    // 0.8 - 1 * 0.6 = 5, exactly its end.
    ASSERT_EQ(Geometry::ProjectPoint(access, {7, 4}, foot), S_OK);
    EXPECT_TRUE(IsNear(foot, {4, 0}));
    EXPECT_EQ(ZUKSktQVDGeomAccessPreCond(access, QVDLine2D::ClassId()), 1);
    EXPECT_EQ(ZUKSktQVDGeomAccessPreCond(access, QVDCircle2D::ClassId()), 0);
    EXPECT_EQ(ZUKSktCstQueryGeomAccessPreCond(access, ZUKISktInternConstraintQuery::ClassId()), 1);
}

TEST_F(CandidateBuilders, SharedEndIsConstrainedNotReplaced)
{
    Play("point P 10 20\n line A 10 20 50 20 start=P\n line B 10 20 10 60 start=P");
    const Candidate end = Accept(*ZUKNew<ZUKSktPoint>(), 1, Kind::EndPoint, {10.5, 20}, &Get("A"));
    // A already starts at P, which B shares. One constraint is added and A keeps P as its start,
    // so B stays attached to it.
    EXPECT_EQ(Creations::CreateConstraintOnLine(&Get("A"), *end, &created), S_OK);
    EXPECT_EQ(created.Size(), 1);
    EXPECT_TRUE(ZUKQuery<ZUKI2DCurve>(&Get("A"))->GetStartPoint()->IsEqual(&Get("P")));

    // The candidate was built on A, so any other line is refused as an argument instead of being
    // constrained.
    EXPECT_EQ(Creations::CreateConstraintOnLine(sketch.AddLine({70, 70}, {80, 80}), *end, &created), S_FALSE);
    EXPECT_TRUE(ErrorLog().Contains("Invalid Args"));
}

TEST_F(CandidateBuilders, NormalToACurveIsOneConstraintOrAConstruction)
{
    IUnknown* ellipse = sketch.AddEllipse({0, 0}, {1, 0}, 40, 20);
    const auto line = LineFrom({0, 50});
    line->SetModelLineEntity(sketch.AddLine({0, 50}, {0, 20}));
    // The pointer is half a unit beside (0, 20), the top of the ellipse, where the normal is the
    // vertical through the line's start.
    const Candidate normal = Accept(*line, 2, Kind::Perpendicular, {0.5, 20}, ellipse);
    EXPECT_EQ(Creations::CreateConstraintOnEllipse(ellipse, *normal, &created), S_OK);
    EXPECT_EQ(created.Size(), 1);

    created.RemoveAll();
    // The switch stays on to the end of the test. The same candidate now yields a construction of
    // seven objects in place of the one constraint.
    const ScopedSwitch construction("VYR_NO_CST_NORMAL");
    EXPECT_EQ(Creations::CreateConstraintOnEllipse(ellipse, *normal, &created), S_OK);
    EXPECT_EQ(created.Size(), 7);

    // This option outranks the switch, which is still on: nothing is created and the call says so
    // with S_FALSE.
    GetSketcherOptions().createGeometricCst = false;
    EXPECT_EQ(Creations::CreateConstraintOnEllipse(ellipse, *normal, &created), S_FALSE);
}

TEST_F(CandidateBuilders, RightAngleToACurveDoesNotDependOnItsSpeed)
{
    IUnknown* ellipse = sketch.AddEllipse({0, 0}, {1, 0}, 4000, 2000);
    const auto line = LineFrom({0, 3000});
    const Candidate normal = Accept(*line, 2, Kind::Perpendicular, {0, 2000}, ellipse);
    // Over a height of 1000 the offsets tilt the line by 1e-8 and 1e-3 radians. Only the first
    // counts as a right angle. A test on the raw derivative would scale with its length: at 4000
    // long it would turn 1e-8 into 4e-5. A line that is not square to the curve still gives S_OK,
    // with nothing created.
    for (const auto& [offset, constraints] : {std::pair(1e-5, 1), std::pair(1.0, 0)})
    {
        created.RemoveAll();
        line->SetModelLineEntity(sketch.AddLine({offset, 3000}, {0, 2000}));
        EXPECT_EQ(Creations::CreateConstraintOnEllipse(ellipse, *normal, &created), S_OK);
        EXPECT_EQ(created.Size(), constraints) << offset;
    }
}

/// A spline that stands still at every parameter, and may not be projected on at all.
class StalledSpline : public SketchSpline
{
public:
    using SketchSpline::SketchSpline;
    // Public so that a test can turn projection off halfway, on a spline that candidates have
    // already used.
    bool projects = true;

private:
    // Reports success with a zero vector, so a caller that looks only at the result code would
    // take it for a direction.
    HRESULT GetFirstDerivatives(int, const double*, double* first) override
    {
        Store(first, Vec2());
        return S_OK;
    }

    // On failure the outputs are left untouched, so nothing in them may be read.
    HRESULT GetParamsFromPoints(int count, const double* points, const double* hint, double* distances, double* params,
                                int* status) override
    {
        return projects ? SketchSpline::GetParamsFromPoints(count, points, hint, distances, params, status) : E_FAIL;
    }
};

TEST_F(CandidateBuilders, NothingIsBuiltOnWhatACurveCannotCompute)
{
    SketchSpline* sound = sketch.AddSpline({{-10, 0}, {0, 10}, {10, 0}});
    const auto stalled = ZUKNew<StalledSpline>(sound->GetCurve());
    const auto line = LineFrom({0, 30});
    EXPECT_TRUE(Build(*line, 2, Kind::Perpendicular, {0, 11}, sound));
    // A normal needs a tangent to be square to, and this curve has none to give.
    EXPECT_FALSE(Build(*line, 2, Kind::Perpendicular, {0, 11}, stalled));

    // Lying on the curve needs only a projection, so the missing tangent does no harm until
    // projection fails as well.
    EXPECT_TRUE(Build(*line, 1, Kind::OnCurve, {0, 11}, stalled));
    stalled->projects = false;
    EXPECT_FALSE(Build(*line, 1, Kind::OnCurve, {0, 11}, stalled));
}

TEST_F(CandidateBuilders, LineNormalToACirclePassesThroughItsCentrePoint)
{
    SketchCircle* circle = sketch.AddCircle({50, 0}, 10);
    const auto line = LineFrom({0, 0});
    line->SetModelLineEntity(sketch.AddLine({0, 0}, {20, 0}));
    const Candidate radial = Accept(*line, 2, Kind::Perpendicular, {20, 0.5}, circle);

    // The constraint ties the line to the circle's centre point, so it cannot be made while
    // creating that point is switched off.
    GetSketcherOptions().createCircleCenter = false;
    EXPECT_EQ(Creations::CreateConstraintOnCircle(circle, *radial, &created), S_FALSE);
    GetSketcherOptions().createCircleCenter = true;
    ASSERT_EQ(Creations::CreateConstraintOnCircle(circle, *radial, &created), S_OK);
    EXPECT_EQ(sketch.GetConstraints().at(0)->GetSecond(), circle->GetPoint(PointRole::Centre));
}

TEST_F(CandidateBuilders, PointAlongAnAxisGetsItsDistance)
{
    SketchPoint* point = sketch.AddPoint({1, 1});
    const auto shape = ZUKNew<ZUKSktPoint>();
    shape->SetModelEntity(point);
    const Candidate along = Accept(*shape, 1, Kind::OnReferenceLine, {30, 12}, &sketch.GetHAxis());

    GetSketcherOptions().createDimensionalCst = false;
    EXPECT_EQ(along->CreateModelConstraint(&created), S_FALSE);
    // Refusing the dimension does not undo the move: the point is already at the candidate's
    // position.
    EXPECT_EQ(point->GetDistance({30, 12}), 0);

    GetSketcherOptions().createDimensionalCst = true;
    ASSERT_EQ(along->CreateModelConstraint(&created), S_OK);
    EXPECT_EQ(created.Size(), 1);
    EXPECT_EQ(sketch.GetConstraints().at(0)->GetType(), ZUK2DCstType::Distance);
    // The distance is measured from the horizontal axis, so it is the y of (30, 12).
    EXPECT_EQ(sketch.GetConstraints().at(0)->GetValue(), 12);
}

TEST_F(CandidateBuilders, AccessToACircleIsParameterisedByItsAngle)
{
    const auto shape = ZUKNew<ZUKSktManipulate>(&sketch);
    shape->SetObjToManip(sketch.AddCircle({10, 10}, 1));
    const auto access = ZUKNew<ZUKSktStandardAccess>(shape.Get(), 3);
    // (13, 14) is 3 and 4 away from the centre, which gives the circle a radius of 5.
    access->SetPosition(Vec2(13, 14).data());

    double angle = 0;
    double distance = 0;
    ASSERT_EQ(access->GetParamsFromPoints(1, Vec2(10, 3).data(), nullptr, &distance, &angle, nullptr), S_OK);
    // (10, 3) is straight below the centre. Its angle is given as 270 degrees, not -90, and it
    // lies 7 - 5 = 2 off the circle.
    EXPECT_DOUBLE_EQ(angle, 1.5 * ZUKPI);
    EXPECT_DOUBLE_EQ(distance, 2);

    Vec2 derivatives[3];
    ASSERT_EQ(access->GetDerivatives(1, &angle, derivatives[0].data(), derivatives[1].data(), derivatives[2].data()),
              S_OK);
    // The outputs start with the first derivative, not the point. At 270 degrees they are 5 *
    // (-sin, cos), then -5 * (cos, sin), then 5 * (sin, -cos).
    EXPECT_TRUE(IsNear(derivatives[0], {5, 0}));
    EXPECT_TRUE(IsNear(derivatives[1], {0, 5}));
    EXPECT_TRUE(IsNear(derivatives[2], {-5, 0}));
}

TEST_F(CandidateBuilders, AutomatedTestsSampleALineAtTheFullTolerance)
{
    // The pick tolerance differs too, so the pointer is put three quarters of it beside the parallel.
    const auto kindBesideParallel = [&]
    {
        ZUKSketchingAssistantModel& model = Acquire(LineFrom({10, 10})).GetModel();
        Move({70, 20});
        // (50, 40) lies on the parallel to A through (10, 10), since both run along (0.8, 0.6),
        // and (-0.6, 0.8) is the normal to them. The tolerance is read after each Acquire, so the
        // offset follows the switches in force.
        const Vec2 pointer = Vec2(50, 40) + 0.75 * model.GetSearchTolerance() * Vec2(-0.6, 0.8);
        const std::string answer = Move(pointer);
        // The last word of the answer names the constraint. Without a space, rfind gives npos, and
        // adding 1 wraps to 0, which keeps the whole answer.
        return answer.substr(answer.rfind(' ') + 1);
    };
    Play("line A -90 -80 -50 -50");
    EXPECT_EQ(kindBesideParallel(), "free");
    const ScopedSwitch automated("KOJ_ODT_IN");
    EXPECT_EQ(kindBesideParallel(), "parallel:A");
    // With both switches on, the developer one wins and the parallel is out of reach again.
    const ScopedSwitch developer("SKETCHER_DEV");
    EXPECT_EQ(kindBesideParallel(), "free");
}

} // namespace
