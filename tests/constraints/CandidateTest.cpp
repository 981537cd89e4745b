/*
 * Checks constraint candidates on their own and then in competition. Each candidate holds a locus
 * and a position on it, which follows the pointer or snaps to a grid. The manager combines two
 * candidates where their loci meet and ranks them by kind. The array collects candidates for one
 * pointer, combines them through the manager and returns the best, and a locked candidate outlives
 * the pointer it was inserted for. A slow search that skips nothing serves as the reference for
 * the array's answer.
 */
#include "constraints/ConicConstraints.h"
#include "constraints/ZUKSktCircularConstraint.h"
#include "constraints/ZUKSktCoincidentCurve.h"
#include "constraints/ZUKSktCoincidentPoint.h"
#include "constraints/ZUKSktConstraintArray.h"
#include "constraints/ZUKSktLineicConstraint.h"
#include "constraints/ZUKSktNULLConstraint.h"
#include "constraints/ZUKSktStandardAccess.h"
#include "support/Workbench.h"

#include <ZUKI2DCircle.h>
#include <ZUKI2DCurve.h>
#include <ZUKISketchingManager.h>
#include <ZUKSktAssistantCstFactory.h>
#include <ZUKSktCstType.h>
#include <ZUKSktPoint.h>
#include <ZUKSktStandardCstManager.h>

#include <random>

using namespace plexor;
using Kind = ZUKSktConstraintType;
using Candidate = ZUKHandle<ZUKSktConstraint>;

namespace
{

class Candidates : public WorkbenchTest
{
protected:
    /// On a model line of its own, at the pointer's foot.
    Candidate OnLine(Kind kind, Line2 line, Vec2 pointer = {})
    {
        return ZUKNew<ZUKSktLineicConstraint>(_Access, GetSketch().AddLine(line.At(-100), line.At(100)), kind,
                                              line.Foot(pointer), line.origin.data(), line.dir.data());
    }

    // The candidate starts at the raw pointer, which need not lie on the curve. UpdatePosition
    // then projects it.
    Candidate OnCurve(SketchGeometry* curve, Vec2 pointer)
    {
        const auto candidate = ZUKNew<ZUKSktCoincidentCurve>(_Access, curve, Kind::OnCurve, pointer);
        EXPECT_EQ(candidate->UpdatePosition(pointer), S_OK);
        return candidate;
    }

    Candidate OnPoint(Kind kind, Vec2 position)
    {
        return ZUKNew<ZUKSktCoincidentPoint>(_Access, GetSketch().AddPoint(position), kind, position);
    }

    // Gives an empty handle when the two do not combine, since the result code is not passed on.
    Candidate Combine(ZUKSktConstraint* a, ZUKSktConstraint* b) const
    {
        Candidate combined;
        _Manager->GenerateConstraint(*a, *b, *combined.Out());
        return combined;
    }

    // Init, then Insert, then the query is the order the array needs. Init starts a new pointer
    // but does not drop a lock, so a candidate locked in an earlier call still takes part in the
    // next one.
    Candidate BestOf(Vec2 pointer, const std::vector<Candidate>& candidates)
    {
        _Array->Init(pointer);
        for (const Candidate& candidate : candidates)
            _Array->Insert(candidate, nullptr);
        Candidate best;
        _Array->GetBestConstraint(best.Out());
        return best;
    }

    /// The array's rules with no work spared: everything is listed, and tried with everything listed.
    Candidate BestByExhaustion(Vec2 pointer, const std::vector<Candidate>& candidates) const
    {
        // The free candidate comes first, so each candidate is also tried without a real partner.
        std::vector<Candidate> listed{ZUKNew<ZUKSktNULLConstraint>(pointer)};
        Candidate best = listed.front();
        const auto away = [pointer](const Candidate& candidate) { return Distance(candidate->GetPosition(), pointer); };
        for (const Candidate& candidate : candidates)
        {
            // The count is taken before the loop, so what this candidate produces is not combined
            // with it again.
            for (std::size_t index = 0, count = listed.size(); index < count; ++index)
            {
                const Candidate made = Combine(candidate, listed[index]);
                // A combination is dropped when it is more than 1e-3 from the pointer and more
                // than four times as far as the farther of its parts. With parts 0.3 and 0.7 away
                // the limit is 2.8. The pairing with the free candidate at index 0 is exempt.
                if (!made ||
                    (index > 0 && away(made) > 1e-3 && away(made) > 4 * std::max(away(candidate), away(listed[index]))))
                    continue;
                listed.push_back(made);
                // Rank decides first. Distance counts only when neither ranks higher, and it must
                // be strictly smaller, so on a full tie the earlier one stays.
                if (_Manager->IsHigher(*made, *best) == S_OK ||
                    (_Manager->IsHigher(*best, *made) != S_OK && away(made) < away(best)))
                    best = made;
            }
        }
        return best;
    }

    // The order of these members matters: the access is built from the shape and the array from
    // the manager, and members are initialised as declared.
    ZUKHandle<ZUKSktPoint> _Shape = ZUKNew<ZUKSktPoint>();
    ZUKHandle<ZUKSktStandardAccess> _Access = ZUKNew<ZUKSktStandardAccess>(_Shape.Get(), 1);
    ZUKHandle<ZUKSktStandardCstManager> _Manager = ZUKNew<ZUKSktStandardCstManager>();
    ZUKHandle<ZUKSktConstraintArray> _Array = ZUKNew<ZUKSktConstraintArray>(_Manager.Get());
};

const ZUKMathDirection2D AlongX(1, 0);
const ZUKMathDirection2D AlongY(0, 1);

} // namespace

TEST_F(Candidates, SnapTowardsTheGridWithoutLeavingTheirLocus)
{
    const Vec2 pointer(23, 18);
    const Vec2 centre(0, 0);
    const Vec2 focus(0, 7);
    // Halves round away from zero, so (25, -15) goes to (30, -20). A locus allows less: on y = 17
    // only x can reach the grid, while the circle passes through the node (20, 20), as 20² + 15² =
    // 25². The ellipse passes through no such node here and stops on the grid line y = 20, at x =
    // 25 * sqrt(1 - 4/9). The parabola and the point stay where they are.
    const std::pair<Candidate, Vec2> cases[] = {
        {ZUKNew<ZUKSktNULLConstraint>(Vec2(25, -15)), {30, -20}},
        {OnLine(Kind::OnCurve, {{0, 17}, {1, 0}}, pointer), {20, 17}},
        {OnLine(Kind::OnCurve, {{0, 20}, {1, 0}}, pointer), {20, 20}},
        {OnCurve(GetSketch().AddCircle({0, 5}, 25), pointer), {20, 20}},
        {OnCurve(GetSketch().AddEllipse({}, {1, 0}, 25, 30), {21, 17}), {std::sqrt(5.0) * 25 / 3, 20}},
        {ZUKNew<ZUKSktEllipticConstraint>(_Access, nullptr, Kind::OnCurve, Vec2(21, 17), centre.data(), 0, 30, 25),
         {std::sqrt(5.0) * 25 / 3, 20}},
        {ZUKNew<ZUKSktParabolicConstraint>(_Access, nullptr, Kind::OnCurve, pointer, centre.data(), focus.data()),
         pointer},
        {OnPoint(Kind::Coincident, pointer), pointer},
    };
    for (const auto& [candidate, expected] : cases)
    {
        candidate->SnapOnGrid({}, AlongX, AlongY, 10, 10, 0);
        EXPECT_TRUE(IsNear(candidate->GetPosition(), expected, 1e-6)) << candidate->IsA();
    }

    const Candidate far = ZUKNew<ZUKSktNULLConstraint>(Vec2(50000, 1));
    // With a step of 1e-5 the point is 5e9 steps from the origin, more than a 32-bit integer
    // holds.
    EXPECT_EQ(far->SnapOnGrid({}, AlongX, AlongY, 1e-5, 1e-5, 0), S_OK);
    EXPECT_EQ(far->SnapOnGrid({}, AlongX, AlongY, HUGE_VAL, 1, 0), S_FALSE);
    EXPECT_TRUE(IsNear(far->GetPosition(), {50000, 1}));
    // An infinite step leaves one grid line across y, the one through the origin at y = 4, while x
    // = 50000 is already on the grid.
    EXPECT_EQ(far->SnapOnGrid({0, 4}, AlongX, AlongY, 10, HUGE_VAL, 0), S_OK);
    EXPECT_TRUE(IsNear(far->GetPosition(), {50000, 4}));

    const CapturedTrace trace("OMBRIX_CST");
    const Candidate line = OnLine(Kind::OnCurve, {{0, 17}, {1, 0}}, pointer);
    EXPECT_EQ(line->SnapOnGrid({}, AlongX, AlongY, 10, 10, 1), E_NOTIMPL);
    // The candidate can slide only along y = 17, so it takes the x of the nearer point, 31, and
    // not its y.
    EXPECT_EQ(line->SnapOnPoints(AlongX, AlongY, {{0, 0}, {31, 12}}), S_OK);
    EXPECT_TRUE(trace.Contains("apres Snap = 31, 17"));
    line->SetRigid();
    // A rigid candidate does not move, and S_FALSE tells that apart from a failure.
    EXPECT_EQ(line->SnapOnGrid({}, AlongX, AlongY, 10, 10, 0), S_FALSE);
}

TEST_F(Candidates, TangencyLociFollowThePointerAcrossTheirParent)
{
    IUnknown* const pending = GetSketch().AddCircle({}, 5);
    // The centre of a circle of radius 5 touching y = 10 lies on y = 15 or y = 5. It starts on the
    // upper one, and a pointer at y = 9, below the line, brings it to the lower.
    const auto toLine = ZUKNew<ZUKSktTangencyLnCirCst>(pending, GetSketch().AddLine({0, 10}, {9, 10}), Vec2(),
                                                       Vec2(0, 15).data(), AlongX.data());
    toLine->UpdatePosition({3, 9});
    EXPECT_TRUE(IsNear(toLine->GetPosition(), {3, 5}));

    const auto toCircle =
        ZUKNew<ZUKSktTangencyCirCirCst>(pending, GetSketch().AddCircle({}, 20), Vec2(), Vec2().data(), 25);
    // The loci have radii 20 + 5 = 25 and 20 - 5 = 15. The candidate changes locus only once the
    // pointer has gone past the other one: 16 keeps 25 and 14 takes 15, then 24 keeps 15 and 26
    // takes 25. The cases share one candidate, so their order matters.
    for (const auto& [pointer, locus] : {std::pair(16.0, 25.0), {14, 15}, {24, 15}, {26, 25}})
    {
        toCircle->UpdatePosition({pointer, 0});
        EXPECT_TRUE(IsNear(toCircle->GetPosition(), {locus, 0})) << pointer;
    }
}

TEST_F(Candidates, ProjectThePointerOnConicLoci)
{
    const Vec2 centre(1, 2);
    const Vec2 focus(1, 9);
    // From the centre of a circle no direction is nearest, and the point at angle 0 is taken. The
    // ellipse has its last length, 30, along the given angle, but the hyperbola has its first, 10,
    // hence feet at 2 + 30 and 2 + 10. The parabola has a focal length of 7, so x² = 28y from its
    // vertex passes through (14, 7), which is (15, 9) here. The tangent there has slope 1, square
    // to the offset of the pointer.
    const std::tuple<Candidate, Vec2, Vec2> cases[] = {
        {ZUKNew<ZUKSktCircularConstraint>(_Access, nullptr, Kind::OnCurve, Vec2(), centre.data(), 5), centre, {6, 2}},
        {ZUKNew<ZUKSktEllipticConstraint>(_Access, nullptr, Kind::OnCurve, Vec2(), centre.data(), ZUKPI / 2, 10, 30),
         {1, 50},
         {1, 32}},
        {ZUKNew<ZUKSktHyperbolicConstraint>(_Access, nullptr, Kind::OnCurve, Vec2(), centre.data(), ZUKPI / 2, 10, 30),
         {1, 5},
         {1, 12}},
        {ZUKNew<ZUKSktParabolicConstraint>(_Access, nullptr, Kind::OnCurve, Vec2(), centre.data(), focus.data()),
         {16, 8},
         {15, 9}},
    };
    for (const auto& [candidate, pointer, foot] : cases)
    {
        EXPECT_EQ(candidate->UpdatePosition(pointer), S_OK);
        EXPECT_TRUE(IsNear(candidate->GetPosition(), foot, 1e-6)) << candidate->IsA();
    }
}

TEST_F(Candidates, ACoincidentPointFindsTheModelPointAtItsPosition)
{
    SketchGeometry* const arc = GetSketch().AddArc({}, 5, 0, ZUKPI / 2);
    const auto pointAt = [&](Vec2 position)
    {
        ZUKBaseUnknown_var point;
        // A new candidate is made for each lookup, with the same kind even for the centre, so only
        // the position selects the point.
        ZUKNew<ZUKSktCoincidentPoint>(_Access, arc, Kind::EndPoint, position)->GetCoincidentElement(point.Out());
        return point;
    };
    // The arc does end at (0, 5), but no point object exists there yet, and asking must not create
    // one.
    EXPECT_FALSE(pointAt({0, 5})) << "it makes no point";
    EXPECT_FALSE(pointAt({}));

    const auto curve = ZUKQuery<ZUKI2DCurve>(arc);
    const std::pair<ZUKI2DPoint_var, Vec2> points[] = {{ZUKQuery<ZUKI2DCircle>(arc)->GetCenterPoint(true), {}},
                                                       {curve->MakeStartPoint(), {5, 0}},
                                                       {curve->MakeEndPoint(), {0, 5}}};
    for (const auto& [point, position] : points)
        EXPECT_TRUE(point->IsEqual(pointAt(position))) << position;
    // (3, 4) is on the arc, but none of its three points is there.
    EXPECT_FALSE(pointAt({3, 4}));
}

TEST_F(Candidates, CombineWhereBothHold)
{
    const Vec2 pointer(29, 41);
    const Candidate level = OnLine(Kind::Internal, {{0, 40}, {1, 0}}, pointer);
    const Candidate circle = OnCurve(GetSketch().AddCircle({}, 50), pointer);
    const Candidate ellipse = OnCurve(GetSketch().AddEllipse({0, 40}, {1, 0}, 30, 10), pointer);
    const Candidate hyperbola =
        ZUKNew<ZUKSktHyperbolicConstraint>(_Access, nullptr, Kind::OnCurve, pointer, Vec2(0, 40).data(), 0, 30, 10);
    const Candidate rigid = OnLine(Kind::OnCurve, {{30, 0}, {0, 1}}, pointer);
    rigid->SetRigid();

    // Each pair meets at (30, 40). Where there is a second crossing, such as (-30, 40) for the
    // line and the circle, the pointer at (29, 41) picks this one. The arcs are bounded by angle,
    // and this point is at 0.927.
    const std::pair<Candidate, Candidate> meeting[] = {
        {level, circle},
        {ellipse, level},
        {hyperbola, level},
        {ellipse, circle},
        {OnCurve(GetSketch().AddCircle({60, 0}, 50), pointer), circle},
        {ellipse, OnCurve(GetSketch().AddEllipse({30, 20}, {0, 1}, 20, 70), pointer)},
        {level, OnPoint(Kind::Coincident, {30, 40 + 5e-6})},
        {OnPoint(Kind::Middle, {30, 40}), ellipse},
        {level, OnCurve(GetSketch().AddLine({30, 0}, {30, 50}), pointer)},
        {level, OnCurve(GetSketch().AddArc({}, 50, 0.5, 1.5), pointer)},
        {level, OnCurve(GetSketch().AddArc({}, 50, -1, 1), pointer)}, // over the seam
    };
    for (const auto& [a, b] : meeting)
    {
        const Candidate combined = Combine(a, b);
        ASSERT_TRUE(combined) << a->IsA() << " and " << b->IsA();
        EXPECT_TRUE(IsNear(combined->GetPosition(), {30, 40}, 1e-5));
        // Combining the same pair again gives a new object that must still compare as the same
        // constraint.
        EXPECT_EQ(combined->IsSameAs(*Combine(a, b)), S_OK);
    }

    // Several of these do share (30, 40) and are refused for another reason: one is rigid, or
    // already a combination. The bound for a point on a line lies between 5e-6, accepted above,
    // and 2e-5 here.
    const std::pair<Candidate, Candidate> apart[] = {
        {level, OnLine(Kind::OnCurve, {{0, 40}, {1, 0}})},
        {level, OnPoint(Kind::Coincident, {30, 40 + 2e-5})},
        {level, rigid},
        {hyperbola, circle},
        {circle, circle},
        {ellipse, ellipse},
        {OnLine(Kind::Parallel, {{}, {1, 0}}), OnLine(Kind::Perpendicular, {{}, {0, 1}})},
        {Combine(level, circle), ellipse},
        {level, OnCurve(GetSketch().AddLine({30, 0}, {30, 39.9}), pointer)}, // a segment that ends short of it
        {level, OnCurve(GetSketch().AddArc({}, 50, 1, 2), pointer)},         // an arc between the two crossings
        {circle, OnCurve(GetSketch().AddCircle({0, 0.0005}, 50), pointer)},  // the same circle
        // The nearer crossing lies just past the curve's end, the other on it.
        {level, OnCurve(GetSketch().AddArc({}, 50, 1, 2.5), pointer)},
        {circle, OnCurve(GetSketch().AddLine({-40, 40}, {29.9, 40}), pointer)},
    };
    for (const auto& [a, b] : apart)
        EXPECT_FALSE(Combine(a, b)) << a->IsA() << " and " << b->IsA();

    // A kind the manager does not know is declined by one call and is an error for the other.
    const Candidate foreign = OnLine(static_cast<Kind>(40), {{30, 0}, {0, 1}});
    EXPECT_EQ(_Manager->GetGenerationStatus(*foreign, *level, nullptr), S_FALSE);
    EXPECT_EQ(_Manager->IsHigher(*foreign, *level), E_FAIL);
}

// Two circles that hold the point meet where they truly cross, which the band within which they count as touching
// would miss: the crossing nearer the pointer, however near each other they run elsewhere.
TEST_F(Candidates, CirclesMeetWhereTheyTrulyCross)
{
    // Subtracting the two circle equations gives the line of the crossings. In the first case 2 *
    // 0.0105 * y = 400 - 19.99² + 0.0105², so y = 19.0481 and x = 6.0967.
    const struct
    {
        Circle2 first;
        Circle2 second;
        Vec2 pointer;
        Vec2 crossing;
    } cases[] = {
        {{{0, 0}, 20}, {{0, 0.0105}, 19.99}, {6.1, 19.05}, {6.0967, 19.0481}},             // a shallow crossing
        {{{0, 0}, 20}, {{0, 0.00101}, 19.9995}, {1.5, 19.95}, {17.37708, 9.90137}},        // nearly the same circle
        {{{1, -std::sqrt(9999.0)}, 100}, {{1, -std::sqrt(8099.0)}, 90}, {30, -5}, {2, 0}}, // through (0, 0), (2, 0)
    };
    for (const auto& [first, second, pointer, crossing] : cases)
    {
        const Candidate combined = Combine(OnCurve(GetSketch().AddCircle(first.centre, first.radius), pointer),
                                           OnCurve(GetSketch().AddCircle(second.centre, second.radius), pointer));
        ASSERT_TRUE(combined) << pointer;
        const Vec2 position = combined->GetPosition();
        // The position must lie on both circles to 1e-9, which a point halfway between them would
        // not. The crossings listed above are rounded, so they are compared more loosely below.
        EXPECT_LE(first.DistanceTo(position), 1e-9) << pointer;
        EXPECT_LE(second.DistanceTo(position), 1e-9) << pointer;
        EXPECT_TRUE(IsNear(position, crossing, 1e-4)) << position;
    }
}

TEST_F(Candidates, PriorityDecidesBeforeNearnessAndNarrowsTheSearch)
{
    const Candidate level = OnLine(Kind::Tangent, {{0, 1}, {1, 0}});
    const Candidate upright = OnLine(Kind::VerticalAlignment, {{}, {0, 1}});
    const Candidate point = OnPoint(Kind::Coincident, {2, 1});
    const Candidate free = ZUKNew<ZUKSktNULLConstraint>();
    // Listed from the lowest rank to the highest, with the lowest kind expected from each. A
    // combination ranks above either of its parts.
    const std::pair<Candidate, Kind> rising[] = {
        {free, Kind::HorizontalAlignment},
        {upright, Kind::HorizontalAlignment},
        {level, Kind::HorizontalAlignment},
        {Combine(upright, level), Kind::NormalAtEndPoint},
        {ZUKNew<ZUKSktCoincidentPoint>(_Access, GetSketch().AddCircle({}, 5), Kind::Coincident, Vec2(1, 0)),
         Kind::Perpendicular},
        {point, Kind::Perpendicular}, // the same kind, nearer to its parent
        {Combine(level, point), Kind::None},
    };
    for (std::size_t index = 0; index < std::size(rising); ++index)
    {
        const auto& [candidate, expected] = rising[index];
        // Starts as a kind that no case expects, so a call that left it unset would be noticed.
        Kind lowest = Kind::Generated;
        EXPECT_EQ(_Manager->GetLowestType(*candidate, lowest), S_OK);
        EXPECT_EQ(lowest, expected) << index;
        // Ranking must be strict over the whole list: each candidate beats exactly those before
        // it, and never itself.
        for (std::size_t other = 0; other < std::size(rising); ++other)
            EXPECT_EQ(_Manager->IsHigher(*candidate, *rising[other].first) == S_OK, index > other)
                << index << " over " << other;
    }

    const Candidate reference = OnLine(Kind::OnReferenceLine, {{}, UnitVector(1)});
    EXPECT_EQ(_Manager->IsHigher(*reference, *free), S_OK);
    // Both combinations contain the reference, and without a lock they cannot be ranked, which is
    // E_FAIL and not S_FALSE. Once it is locked it is left out, and level beats upright as it does
    // in the list above.
    EXPECT_EQ(_Manager->IsHigher(*Combine(reference, level), *Combine(upright, reference)), E_FAIL);
    reference->Lock();
    EXPECT_EQ(_Manager->IsHigher(*Combine(reference, level), *Combine(upright, reference)), S_OK)
        << "the parts beside the lock decide";
}

TEST_F(Candidates, TheArrayPrefersTheNearerOfTwoEqualsAndACrossingUnderThePointer)
{
    const Vec2 pointer(10.1, 20.2);
    const Vec2 slant = UnitVector(0.3);
    const Candidate near = OnLine(Kind::OnCurve, {pointer + 0.3 * Perpendicular(slant), slant}, pointer);
    const Candidate far = OnLine(Kind::OnCurve, {pointer - 0.7 * Perpendicular(slant), slant}, pointer);
    EXPECT_EQ(BestOf(pointer, {near, far}), near);
    EXPECT_EQ(BestOf(pointer, {far, near}), near);

    // This line passes through the pointer at 0.01 radians to the near one, 0.3 away. They cross
    // about 0.3 / 0.01 = 30 away, far beyond four times 0.3, so the crossing is dropped.
    const Candidate grazing = OnLine(Kind::OnCurve, {pointer, UnitVector(0.31)}, pointer);
    EXPECT_EQ(BestOf(pointer, {near, grazing}), grazing) << "their crossing is too far away";
    // Moved to 1e-7 from the pointer, the same kind of crossing is only 1e-5 away. That is still
    // more than four times the distance of its parts, but it lies within 1e-3, where the ratio is
    // not applied.
    const Candidate through = OnLine(Kind::OnCurve, {pointer + 1e-7 * Perpendicular(slant), slant}, pointer);
    EXPECT_EQ(BestOf(pointer, {through, grazing})->GetType(), Kind::Generated);

    const CapturedTrace trace("OMBRIX_ARR");
    // The array still holds this candidate from the call above, so a second insertion adds nothing
    // and is no error.
    EXPECT_EQ(_Array->Insert(through, nullptr), S_FALSE);
    EXPECT_TRUE(trace.Contains("alrealdy exists"));
}

TEST_F(Candidates, ALockFollowsThePointerAndCombinesAtAnyDistance)
{
    const Candidate lock = OnLine(Kind::Internal, {{0, 5}, {1, 0}});
    lock->Lock();
    EXPECT_EQ(BestOf({}, {lock}), lock);
    // Nothing is inserted here: the lock is carried over from the previous call and projected to
    // the new pointer.
    EXPECT_TRUE(IsNear(BestOf({40, 90}, {})->GetPosition(), {40, 5}));
    // The crossing is 50 from the pointer, while the parts are 0 and 0.5 away. Without a lock it
    // would be dropped.
    EXPECT_TRUE(
        IsNear(BestOf({40, 5}, {OnLine(Kind::OnCurve, {{90, 5}, UnitVector(0.01)}, {40, 5})})->GetPosition(), {90, 5}));
    // From here the array no longer keeps it, and with nothing inserted only the free candidate
    // remains.
    lock->Unlock();
    EXPECT_EQ(BestOf({40, 90}, {})->GetType(), Kind::None);

    const Candidate free = ZUKNew<ZUKSktNULLConstraint>();
    free->Lock();
    EXPECT_EQ(BestOf({}, {OnPoint(Kind::Coincident, {}), free})->GetType(), Kind::None)
        << "a lock displaces what came before it";

    EXPECT_EQ(_Array->Clear(), S_OK);
    // After Clear there is no pointer to work for, so an insertion fails instead of being ignored.
    EXPECT_EQ(_Array->Insert(lock, nullptr), E_FAIL);
}

TEST_F(Candidates, SparingWorkNeverChangesTheWinner)
{
    // A fixed seed makes each round repeatable, and the sequence of this generator is fixed by the
    // standard.
    std::mt19937_64 random(5);
    // Only 25 places are possible, so equal positions, shared lines and exact ties come up often.
    // The braces also make the order certain: x is drawn before y.
    const auto lattice = [&] { return Vec2{static_cast<double>(random() % 5), static_cast<double>(random() % 5)}; };
    for (int round = 0; round < 200; ++round)
    {
        // In one round of three the pointer is exactly on a lattice point, where distances tie at
        // zero.
        const Vec2 pointer = lattice() + Vec2(0.3, -0.2) * static_cast<double>(round % 3);
        std::vector<Candidate> candidates;
        for (int count = 2 + round % 14; count > 0; --count)
        {
            // About one kind in 30 is -3, outside the usual range. Odd rounds draw from six kinds
            // instead of twelve, so equal ranks, which distance must settle, are more frequent.
            const auto kind = static_cast<Kind>(random() % 30 == 0 ? -3 : 1 + random() % (round % 2 == 0 ? 12 : 6));
            const Vec2 origin = lattice();
            candidates.push_back(
                kind >= Kind::Middle
                    ? OnPoint(kind, origin)
                    : OnLine(kind, {origin, UnitVector(ZUKPI / 6 * static_cast<double>(random() % 6))}, pointer));
        }
        // Each search makes its own combinations, so the winners are compared by their parts and
        // not as objects.
        ASSERT_EQ(PartsOf(*BestOf(pointer, candidates)), PartsOf(*BestByExhaustion(pointer, candidates))) << round;
    }
}

TEST_F(Candidates, PossibleTypesDependOnTheParentsEnds)
{
    const auto codes = [this](SketchGeometry* parent)
    {
        ZUKListPtrZUKSktCstType types;
        _Manager->GetPossibleCstTypes(*_Shape, 1, parent, nullptr, types);
        std::vector<ZUK2DCstType> found;
        for (ZUKSktCstType* type : types)
            found.push_back(ZUKHandle<ZUKSktCstType>::Adopt(type)->GetType2D());
        return found;
    };
    using enum ZUK2DCstType;
    Sketch& sketch = GetSketch();
    // A full circle has no ends and so no limits, while an arc adds them. The line of length 1e6
    // below offers its ends but no middle.
    EXPECT_EQ(codes(sketch.AddCircle({}, 5)), std::vector{Concentric});
    EXPECT_EQ(codes(sketch.AddArc({}, 5, 0, 1)), (std::vector{Concentric, Limits}));
    EXPECT_EQ(codes(sketch.AddLine({}, {1, 1})), (std::vector{Middle, Limits}));
    EXPECT_EQ(codes(sketch.AddLine({}, {1, 0}, 0, 1e6)), std::vector{Limits});
    EXPECT_TRUE(codes(&sketch.GetHAxis()).empty());

    // The switch adds On for the rest of the test, beside the usual code and not in its place.
    const ScopedSwitch onCurve("SKT_TEST_AUTOVAL");
    EXPECT_EQ(codes(sketch.AddCircle({}, 5)), (std::vector{Concentric, On}));
}

TEST_F(Candidates, ARigidTangentLockStaysWhereItIs)
{
    // Both locks are rigid lines on y = 5 that start at (0, 5). The tangent one keeps its
    // position, and the other still slides to the pointer's foot.
    for (const auto& [kind, expected] : {std::pair(Kind::Tangent, Vec2(0, 5)), {Kind::OnCurve, {40, 5}}})
    {
        const Candidate lock = OnLine(kind, {{0, 5}, {1, 0}});
        lock->SetRigid();
        lock->Lock();
        BestOf({}, {lock});
        EXPECT_TRUE(IsNear(BestOf({40, 90}, {})->GetPosition(), expected));
        // The array is shared by both rounds, so a lock left on would take part in the next one.
        lock->Unlock();
    }
}

TEST_F(Candidates, TheSketchsFactoryBuildsThemForOtherLibraries)
{
    ZUKHandle<ZUKSktAssistantCstFactory> factory;
    ASSERT_EQ(ZUKQuery<ZUKISketchingManager>(&GetSketch())->GetCstFactory(factory.Out()), S_OK);
    SketchLine* const parent = GetSketch().AddLine({0, 3}, {9, 3});
    const Vec2 position(1, 3);
    Candidate lineic;
    Candidate coincident;
    ASSERT_EQ(factory->CreateLineicConstraint(_Shape, 1, parent, Kind::OnCurve, position.data(), position.data(),
                                              AlongX.data(), *lineic.Out()),
              S_OK);
    ASSERT_EQ(
        factory->CreateCoincidenceConstraint(_Shape, 1, parent, Kind::OnCurve, position.data(), *coincident.Out()),
        S_OK);
    for (const Candidate& candidate : {lineic, coincident})
    {
        // The two candidates are of different classes, but each must project (7, 7) on the
        // parent's line y = 3.
        candidate->UpdatePosition({7, 7});
        EXPECT_TRUE(IsNear(candidate->GetPosition(), {7, 3}));
    }

    // Without a parent there is nothing to coincide with. The call returns an error and also logs
    // it.
    EXPECT_EQ(
        factory->CreateCoincidenceConstraint(_Shape, 1, nullptr, Kind::OnCurve, position.data(), *coincident.Out()),
        E_INVALIDARG);
    EXPECT_TRUE(AbendLog().Contains("CreateCoincidenceConstraint : Such a constraint must have 2 valid parents."));
}
