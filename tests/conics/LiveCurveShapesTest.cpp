/*
 * Tests the ellipse, hyperbola and parabola assistants, which keep a real curve in the sketch
 * while the pointer moves. The first usable position creates the curve, and later ones change that
 * same object until a reset. In the fixture, Draw fixes the first grip points and opens the next
 * one, and Modified moves the pointer and returns the objects changed. Candidate tests ask for the
 * position that a constraint with another element would give. The last group plays whole commands
 * and looks for the expected figures in the preview.
 */
#include "display/Drawing.h"
#include "shapes/ShapeFixture.h"

#include <ZUKI2DHyperbola.h>
#include <ZUKSktAssistantEllipseCtrRds.h>
#include <ZUKSktAssistantHyperbolaFocus.h>
#include <ZUKSktAssistantParabolaFocus.h>

using namespace plexor;

namespace
{

using Ellipse = ZUKSktAssistantEllipseCtrRds;
using Hyperbola = ZUKSktAssistantHyperbolaFocus;
using Parabola = ZUKSktAssistantParabolaFocus;

class LiveCurveTest : public ShapeTest
{
protected:
    /// Fixes the first grip points and makes the next one current.
    static void Draw(GripPointShape& shape, std::initializer_list<Vec2> clicks)
    {
        // Grip points count from 1, so after two clicks the third is current.
        int gp = 1;
        for (const Vec2 click : clicks)
            Place(shape, gp++, click);
        shape.ActivateGripPoint(gp);
    }

    static ZUKListValZUKBaseUnknown_var Modified(GripPointShape& shape, Vec2 pos)
    {
        ZUKListValZUKBaseUnknown_var modified;
        shape.Update(pos.data(), nullptr, &modified);
        return modified;
    }

    IUnknown* AddPoint(Vec2 pos) { return GetSketch().AddPoint(pos); }

    Ellipse& ellipse = Make<Ellipse>();
    Hyperbola& hyperbola = Make<Hyperbola>();
    Parabola& parabola = Make<Parabola>();
};

TEST_F(LiveCurveTest, TheCurveIsCreatedOnceAndThenChangedUntilAReset)
{
    for (GripPointShape* shape : std::initializer_list<GripPointShape*>{&ellipse, &hyperbola, &parabola})
    {
        ZUKListValZUKBaseUnknown_var created;
        // No grip point is fixed yet, which is an error; a pointer on the first point, tried next,
        // is merely refused and creates nothing.
        EXPECT_EQ(shape->Update(Vec2(9, 9).data(), &created, nullptr), E_FAIL);
        Draw(*shape, {{1, 1}});
        EXPECT_EQ(shape->IsAValidPos(Vec2(1, 1).data()), S_FALSE);
        shape->Update(Vec2(1, 1).data(), &created, nullptr);
        EXPECT_EQ(created.Size(), 0);

        EXPECT_EQ(shape->Update(Vec2(9, 9).data(), &created, nullptr), S_OK);
        // The second position must add nothing to the list, because the curve already exists.
        shape->Update(Vec2(9, 5).data(), &created, nullptr);
        ASSERT_EQ(created.Size(), 1);
        EXPECT_TRUE(ZUKComCmp(Modified(*shape, {9, 3})[1], created[1]));
        // The shape's own curve may not become the parent of a constraint on that shape.
        EXPECT_EQ(shape->IsValidParent(created[1]), S_FALSE);

        shape->Reset();
        shape->UnrefParams();
        Draw(*shape, {{2, 2}});
        shape->Update(Vec2(9, 9).data(), &created, nullptr);
        // The list still holds the curve from before the reset, so a size of 2 means that one new
        // curve was made.
        EXPECT_EQ(created.Size(), 2);
    }
}

TEST_F(LiveCurveTest, TheAxisTakesItsDirectionFromLinesButNeverFromCircles)
{
    IUnknown* line = GetSketch().AddLine({0, 20}, {30, 50});
    IUnknown* circle = GetSketch().AddCircle({20, 20}, 5);
    Draw(hyperbola, {{0, 0}});

    // The line runs at 45 degrees. The parallel through the first point (0, 0) passes nearest to
    // (11, 9) at (10, 10).
    const auto parallel = Candidate(hyperbola, Hyperbola::AxisAccess, Type::Parallel, {11, 9}, line);
    ASSERT_EQ(parallel.result, S_OK);
    EXPECT_TRUE(IsNear(parallel->GetPosition(), {10, 10}));
    // A circle has no direction to offer, so the request is declined with S_FALSE. The missing
    // parent further down is a misuse instead: it gives E_INVALIDARG and an entry in the log.
    EXPECT_EQ(Candidate(hyperbola, Hyperbola::AxisAccess, Type::Perpendicular, {11, 9}, circle).result, S_FALSE);
    EXPECT_EQ(Candidate(hyperbola, Hyperbola::CurveAccess, Type::Tangent, {11, 9}, line).result, S_FALSE);
    EXPECT_EQ(Candidate(hyperbola, Hyperbola::PointAccess, Type::Coincident, {11, 9}, nullptr).result, E_INVALIDARG);
    EXPECT_TRUE(AbendLog().Contains("not compliant"));
}

TEST_F(LiveCurveTest, OnlyTheParabolaTakesARequestOnItsAxisWithoutAParent)
{
    Draw(ellipse, {{0, 0}});
    Draw(parabola, {{0, 0}});
    EXPECT_EQ(Candidate(ellipse, Ellipse::AxisAccess, Type::Internal, {9, 0}, nullptr).result, S_FALSE);
    EXPECT_EQ(Candidate(parabola, Parabola::AxisAccess, Type::Internal, {9, 0}, nullptr).result, S_OK);
    EXPECT_EQ(Candidate(parabola, Parabola::CurveAccess, Type::Parallel, {9, 0}, nullptr).result, S_FALSE);
    // Here a missing parent is an ordinary request, accepted or declined, and must not be logged
    // as misuse.
    EXPECT_FALSE(AbendLog().Contains("not compliant"));
}

TEST_F(LiveCurveTest, AnEllipseWithoutAMajorAxisRefusesItsLastPoint)
{
    // Both clicks fall on the same spot, so the major axis has no length and the minor radius
    // cannot be worked out from the pointer.
    Draw(ellipse, {{3, 3}, {3, 3}});
    EXPECT_EQ(ellipse.IsAValidPos(Vec2(5, 8).data()), S_FALSE);
    EXPECT_TRUE(AbendLog().Contains("ComputeMinorRadius - Division par zero."));
}

TEST_F(LiveCurveTest, ThreeTypedValuesMakeAnEllipseWithoutAPointer)
{
    Draw(ellipse, {{1, 2}});
    ParamsOf(ellipse)[0]->Assign(5, Status::Typed);
    ParamsOf(ellipse)[1]->Assign(3, Status::Typed);
    // Both radii are known but the direction is not, and there is no pointer to supply it.
    EXPECT_EQ(ellipse.Update(nullptr, nullptr, nullptr), E_FAIL);
    ParamsOf(ellipse)[2]->Assign(ZUKPI / 2, Status::Typed);
    ASSERT_EQ(ellipse.Update(nullptr, nullptr, nullptr), S_OK);

    Vec2 majorEnd;
    Vec2 focus;
    ASSERT_EQ(ellipse.GetAssistantEllipseData(nullptr, majorEnd.data(), nullptr, focus.data(), nullptr, nullptr), S_OK);
    // From the centre (1, 2), the major radius of 5 points straight up to (1, 7). The focus lies
    // at the root of 25 - 9, which is 4, and so at (1, 6).
    EXPECT_TRUE(IsNear(majorEnd, {1, 7}));
    EXPECT_TRUE(IsNear(focus, {1, 6}));
}

TEST_F(LiveCurveTest, TheEllipseThroughThePointerGivesItsMinorRadiusFirst)
{
    Draw(ellipse, {{0, 0}, {0, 10}});
    double angle = 0;
    double minor = 0;
    double major = 0;
    // The major radius is 10 along y. At (4, 6) the ellipse needs 16/b² + 36/100 = 1, so b² is 25
    // and the minor radius 5.
    ASSERT_EQ(ellipse.GetEllipseData(Ellipse::CurveAccess, Vec2(4, 6).data(), nullptr, &angle, &minor, &major), S_OK);
    EXPECT_TRUE(IsNear({minor, major}, {5, 10}));
    EXPECT_DOUBLE_EQ(angle, ZUKPI / 2);

    // No ellipse with this axis fits these: the first lies on the axis itself, the second level
    // with its end and the third beyond it.
    for (const Vec2 refused : {Vec2(0, 4), Vec2(3, 10), Vec2(3, -12)})
        EXPECT_EQ(ellipse.IsAValidPos(refused.data()), S_FALSE) << refused;
}

TEST_F(LiveCurveTest, AFocusCandidatePutsThePointerOnTheEllipseWithThatFocus)
{
    // The major radius is 10 in the direction (0.6, 0.8). Each parent below meets that axis at
    // (4.8, 6.4), a distance of 8 from the centre, which makes the minor radius 6.
    Draw(ellipse, {{0, 0}, {6, 8}});
    const Vec2 pointer(-4, 4);
    const struct
    {
        Type type;
        IUnknown* parent;
    } cases[] = {{Type::HorizontalAlignment, AddPoint({30, 6.4})},
                 {Type::VerticalAlignment, AddPoint({4.8, 30})},
                 {Type::OnCurve, GetSketch().AddLine({4.8, 6.4}, {20, 0})},
                 {Type::OnCurve, GetSketch().AddCircle({6, 8}, 2)}};
    for (const auto& [type, parent] : cases)
    {
        // The circle meets the axis again beyond the end, further from the present focus.
        const auto candidate = Candidate(ellipse, Ellipse::FirstFocusAccess, type, pointer, parent);
        ASSERT_EQ(candidate.result, S_OK);
        const Vec2 position = candidate->GetPosition();
        // The distances from a point of an ellipse to its two foci add up to twice the major
        // radius.
        EXPECT_NEAR(Distance(position, {4.8, 6.4}) + Distance(position, {-4.8, -6.4}), 20, 1e-9);
        // The pointer is about 5.7 from the centre, close to the minor radius of 6, so the
        // candidate has to stay near it and not jump to the other side.
        EXPECT_LT(Distance(position, pointer), 1);
    }
}

TEST_F(LiveCurveTest, ThereIsNoFocusCandidateWithoutAnEllipseForIt)
{
    Draw(ellipse, {{0, 0}, {10, 0}});
    const auto answer = [&](Type type, Vec2 pointer, Vec2 parent)
    { return Candidate(ellipse, Ellipse::FirstFocusAccess, type, pointer, AddPoint(parent)).result; };

    // The pointer (2, 5) gives a minor radius of about 5.1, so the foci lie on the x axis. The
    // pointer (2, 15) gives about 15.3, more than the major radius of 10, which moves them to the
    // other axis.
    EXPECT_EQ(answer(Type::VerticalAlignment, {2, 5}, {8, 30}), S_OK);
    EXPECT_EQ(answer(Type::VerticalAlignment, {2, 5}, {12, 30}), E_FAIL) << "beyond the end of the axis";
    EXPECT_EQ(answer(Type::VerticalAlignment, {2, 15}, {8, 30}), E_FAIL) << "the foci are on the other axis";
    EXPECT_EQ(answer(Type::HorizontalAlignment, {2, 5}, {8, 30}), E_FAIL) << "parallel to the axis";
}

TEST_F(LiveCurveTest, WithATypedMinorRadiusAFocusCandidatePlacesTheMajorEnd)
{
    Draw(ellipse, {{0, 0}});
    Modified(ellipse, {6, 0});
    IUnknown* point = AddPoint({-4, 30});
    // While the minor radius is free, the focus does not settle the major end.
    EXPECT_EQ(Candidate(ellipse, Ellipse::SecondFocusAccess, Type::VerticalAlignment, {6, 0}, point).result, S_FALSE);

    ParamsOf(ellipse)[1]->Assign(3, Status::Typed);
    const auto candidate = Candidate(ellipse, Ellipse::SecondFocusAccess, Type::VerticalAlignment, {6, 0}, point);
    ASSERT_EQ(candidate.result, S_OK);
    // The focus at x = -4 is 4 from the centre. With the minor radius of 3 the major radius is the
    // root of 16 + 9, which is 5.
    EXPECT_TRUE(IsNear(candidate->GetPosition(), {5, 0}));
}

TEST_F(LiveCurveTest, AnApexOutsideTheFocalSegmentIsRefusedAndChangesNothing)
{
    // The focus is (5, 0) and the centre (0, 0), so the apex must lie strictly between them. At
    // (4, 0) the semi-axes are 4 and 3, since 25 - 16 = 9.
    Draw(hyperbola, {{5, 0}, {0, 0}});
    const auto curve = ZUKQuery<ZUKI2DHyperbola>(Modified(hyperbola, {4, 0})[1]);
    EXPECT_EQ(hyperbola.IsAValidPos(Vec2(4, 0).data()), S_OK);
    EXPECT_EQ(hyperbola.IsAValidPos(Vec2(-4, 0).data()), S_FALSE);

    for (const Vec2 apex : {Vec2(0, 0), Vec2(5, 0), Vec2(7, 0)})
    {
        EXPECT_EQ(hyperbola.IsAValidPos(apex.data()), S_FALSE);
        EXPECT_EQ(hyperbola.GetHyperbolaData(Hyperbola::CurveAccess, apex.data(), nullptr, nullptr, nullptr, nullptr),
                  S_FALSE);
        // The curve must keep the semi-axes of the last accepted apex.
        Modified(hyperbola, apex);
        Vec2 semiAxes;
        curve->GetHyperbolaData(nullptr, nullptr, &semiAxes.x(), &semiAxes.y());
        EXPECT_TRUE(IsNear(semiAxes, {4, 3})) << apex;
    }
}

TEST_F(LiveCurveTest, APickedEndTakesThePlaceOfTheOneThatFollowedThePointer)
{
    // The focus (1, 0) and the apex (0, 0) give y² = 4x, which holds both for the end (1, 2) and
    // for the pointer (4, -4).
    Draw(parabola, {{1, 0}, {0, 0}, {1, 2}});
    const ZUKListValZUKBaseUnknown_var modified = Modified(parabola, {4, -4});
    ASSERT_EQ(modified.Size(), 3);
    EXPECT_TRUE(IsNear(CoordsOf(*ZUKQuery<QVDPoint2D>(modified[1])), {4, -4}, 1e-6));
    EXPECT_TRUE(IsNear(CoordsOf(*ZUKQuery<QVDPoint2D>(modified[2])), {1, 2}, 1e-6));
    EXPECT_EQ(parabola.IsValidParent(modified[1]), S_FALSE);

    IUnknown* picked = AddPoint({4, -4});
    // The argument goes both ways: the picked point goes in with a reference of its own, and the
    // end that it replaces comes out. Adopt then takes over the reference of the one returned.
    IUnknown* exchanged = ZUKHandle(picked).Detach();
    EXPECT_EQ(parabola.SetGripPointData(&exchanged, nullptr), S_FALSE);
    EXPECT_TRUE(ZUKComCmp(ZUKBaseUnknown_var::Adopt(exchanged), modified[1]));
    // The curve itself must now end at the picked point, not at a copy in the same place.
    EXPECT_TRUE(ZUKComCmp(ZUKQuery<ZUKI2DCurve>(modified[3])->GetEndPoint(), picked));
}

using LivePreviewTest = WorkbenchTest;

TEST_F(LivePreviewTest, AnEllipseShowsItsLongerAxisAndLaterItsFoci)
{
    Play("draw ellipse\n click 30 30 free\n move 60 30 free");
    EXPECT_TRUE(Drawing(*this).FindLine({0, 30}, {60, 30}));
    // This would be the focus for a major radius of 30 and a minor one of 15, as 900 - 225 = 675.
    // It must not show before the major end is fixed.
    EXPECT_FALSE(Drawing(*this).FindMarker({30 + std::sqrt(675.0), 30}));

    Play("click 60 30 free\n move 48 70 free");
    const Drawing drawing(*this);
    // At (48, 70) the ellipse needs 18²/30² + 40²/b² = 1, so b is 50. That exceeds 30, so the
    // longer axis is now the vertical one, and the foci lie 40 above and below the centre.
    EXPECT_TRUE(drawing.FindLine({30, -20}, {30, 80}));
    for (const Vec2 focus : {Vec2(30, 70), Vec2(30, -10)})
        EXPECT_TRUE(drawing.FindMarker(focus) && drawing.FindLine({48, 70}, focus)) << focus;
}

TEST_F(LivePreviewTest, AHyperbolaShowsItsAsymptotesAndARoundApex)
{
    Play("draw hyperbola\n click 45 30 free\n click 20 30 free\n move 40 30 free");
    const Drawing drawing(*this);
    EXPECT_TRUE(drawing.FindLine({45, 30}, {20, 30}));
    // From the centre, the focus is 25 away and the apex 20, so the other semi-axis is 15 and the
    // asymptotes rise and fall by 0.75. Over a run of 1000000 that is 750000 up or down from 30.
    EXPECT_TRUE(drawing.FindLine({20, 30}, {1000020, 750030}));
    EXPECT_TRUE(drawing.FindLine({20, 30}, {1000020, -749970}));

    const auto isNearApex = [](const Vec3& point) { return Distance(Vec2(point.data()), {40, 30}) < 5; };
    // Points spread evenly along a long branch would leave a corner at the apex, so at least 5 of
    // them must lie within 5 of it.
    const auto isSmooth = [&](const Figure& figure)
    { return figure.points.size() > 20 && std::count_if(figure.points.begin(), figure.points.end(), isNearApex) >= 5; };
    EXPECT_TRUE(std::any_of(drawing.figures.begin(), drawing.figures.end(), isSmooth));
}

TEST_F(LivePreviewTest, AParabolaShowsItsAxis)
{
    Play("draw parabola\n click 45 30 free\n move 35 25 free");
    const Drawing drawing(*this);
    // The axis runs from the focus, clicked first, to the apex under the pointer.
    const Figure* axis = drawing.FindLine({45, 30}, {35, 25});
    ASSERT_TRUE(axis);
    EXPECT_EQ(axis->attributes.GetLineType(), ZUKLineType::Dotted);
}

} // namespace
