/*
 * Checks the numeric ground the geometry stands on: polynomial roots, tolerances, angles, limited
 * lines, and the helpers for assertions, casts and recorded levels. Most cases are tables or short
 * calls with results that can be worked out by hand. The model scale and the development stage are
 * global, so the tests that change them set them back before they end. Those tests use EXPECT and
 * not ASSERT, since an early return would skip that step.
 */
#include "geometry/Planar.h"
#include "geometry/ToolboxAlgebra.h"
#include "geometry/ZUKSktRecordReplayLevel.h"
#include "geometry/ZUKSktSafeCast.h"
#include "support/Checks.h"

#include <ZUKEventSubscriber.h>

#include <gmock/gmock.h>

using namespace plexor;
using testing::DoubleNear;
using testing::Pointwise;

namespace
{

// The solver writes its roots into a buffer of 4, enough for the highest degree here, and returns
// their number. Sorting frees the expectations from the order in which it finds them.
template <class Solver, class... Coefficients>
std::vector<double> Solve(Solver solver, Coefficients... coefficients)
{
    std::vector<double> roots(4);
    roots.resize(solver(roots.data(), coefficients...));
    std::sort(roots.begin(), roots.end());
    return roots;
}

auto Roots(double a, double b, double c)
{
    return Solve(MathEquation2, a, b, c);
}

// The leading coefficient is 1 and not passed: (-6, 11, -6) stands for x^3 - 6x^2 + 11x - 6, with
// the roots 1, 2 and 3.
auto MonicRoots(double a, double b, double c)
{
    return Solve(MathEquation3, a, b, c);
}

auto MonicRoots(double a, double b, double c, double d)
{
    return Solve(MathEquation4, a, b, c, d);
}

} // namespace

TEST(Polynomials, RealRootsAreAllFound)
{
    // A double root counts once, as in (x - 1)^2, and an equation without an unknown has no roots.
    // The quartic (0, 3, 0, -4) is (x^2 + 4)(x^2 - 1), so just -1 and 1 are real.
    const std::pair<std::vector<double>, std::vector<double>> cases[] = {
        {Roots(0, 2, -6), {3}},
        {Roots(0, 0, 1), {}},
        {Roots(1, -2, -3), {-1, 3}},
        {Roots(1, -2, 1), {1}},
        {Roots(1, 0, 1), {}},
        {MonicRoots(-6, 11, -6), {1, 2, 3}},
        {MonicRoots(0, 1, -10), {2}},
        {MonicRoots(0, -5, 0, 4), {-2, -1, 1, 2}},
        {MonicRoots(0, 3, 0, -4), {-1, 1}},
        {MonicRoots(0, 0.75, 0, -0.25), {-0.5, 0.5}},
        {MonicRoots(0, 0, 0, 1), {}},
    };
    for (const auto& [found, expected] : cases)
        EXPECT_THAT(found, Pointwise(DoubleNear(1e-12), expected));
}

TEST(Tolerances, LengthsFollowTheScaleAndAnglesDoNot)
{
    EXPECT_DOUBLE_EQ(Tolerances::GetResolution(), 1e-3);
    ZUKSktExtremeScaleServices::SetCurrentOrlScale(ZUKOrlScale::Large);
    EXPECT_DOUBLE_EQ(Tolerances::GetResolution2(), 1e-2);
    EXPECT_DOUBLE_EQ(Tolerances::GetInfinite(), 1e8);
    EXPECT_DOUBLE_EQ(Tolerances::GetEpsgWithScale(), 1e-7);
    EXPECT_DOUBLE_EQ(Tolerances::GetAngle(), 1e-5);
    EXPECT_DOUBLE_EQ(Tolerances::GetModelSizeWithScale(ZUKOrlScale::Normal), 1e5);
    // A squared resolution of 1e-2 means 0.1 at this scale, so points 0.05 apart coincide. At the
    // normal scale, with 1e-3, they would not.
    EXPECT_TRUE(Coincide({0, 0}, {0.05, 0}));
    ZUKSktExtremeScaleServices::SetCurrentOrlScale(ZUKOrlScale::Normal);
}

TEST(Angles, RunCounterClockwiseAndRoundUp)
{
    EXPECT_DOUBLE_EQ(AngleBetween({1, 0}, {0, -2}), 1.5 * ZUKPI);
    EXPECT_EQ(AngleBetween({0, 0}, {-1, -1}), 0);
    // The angle is rounded up to a multiple of pi / 4, but 5e-6 lies within the angular tolerance
    // of 1e-5 and stays 0. An angle of 7 exceeds a full turn and gives the largest double.
    EXPECT_EQ(Geometry::GetCanonicAngle(5e-6, 4), 0);
    EXPECT_DOUBLE_EQ(Geometry::GetCanonicAngle(0.1, 4), ZUKPI / 4);
    EXPECT_EQ(Geometry::GetCanonicAngle(7, 4), std::numeric_limits<double>::max());

    Vec2 point(3, 1);
    // The failed call must leave the point alone, because the next one turns it. That call writes
    // into its own input: (3, 1) lies (2, 0) from the centre, which turns into (0, 2) and gives
    // (1, 3).
    EXPECT_EQ(Geometry::RotateCoords(point.data(), 0, nullptr, point.data()), E_INVALIDARG);
    EXPECT_EQ(Geometry::RotateCoords(point.data(), ZUKPI / 2, Vec2(1, 1).data(), point.data()), S_OK);
    EXPECT_TRUE(IsNear(point, {1, 3}));
    EXPECT_EQ(Geometry::ArePointsAligned(point.data(), Vec2(2, 5).data(), Vec2(0, 1).data()), S_OK);
    EXPECT_EQ(Geometry::ArePointsAligned(point.data(), Vec2(2, 5).data(), Vec2(0, 1.01).data()), S_FALSE);
}

TEST(Lines, CrossWithinTheirLimits)
{
    const double inside[] = {0, 10};
    const double outside[] = {20, 30};
    const double adjoining[] = {10, 15};
    const double empty[] = {50, 50};
    const double openEnded[] = {-1e6, 10};
    const Line2 crossing{{5, -3}, {0, 1}};
    const struct
    {
        // The first line is the X axis. Where the lines cross, the second line's limits count only
        // if the first has none. Limits of equal value act as no limits, and -1e6 leaves that end
        // open. An nb of -1 means the call did not touch it; 2 stands for lines that coincide.
        const double* lim1;
        Line2 second;
        const double* lim2;
        HRESULT result;
        int nb;
        Vec2 point;
    } cases[] = {
        {nullptr, crossing, nullptr, S_OK, 1, {5, 0}},
        {inside, crossing, outside, S_OK, 1, {5, 0}},
        {outside, crossing, inside, S_FALSE, -1, {}},
        {nullptr, crossing, outside, S_FALSE, -1, {}},
        {empty, crossing, nullptr, S_OK, 1, {5, 0}},
        {openEnded, {{-2e6, 0}, {0, 1}}, nullptr, S_OK, 1, {-2e6, 0}},
        {nullptr, {{0, 1}, {1, 0}}, nullptr, S_FALSE, 0, {}},
        {nullptr, {{7, 0}, {-1, 0}}, nullptr, S_OK, 2, {}},
        {inside, {{0, 0}, {1, 0}}, adjoining, S_OK, 1, {10, 0}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        int nb = -1;
        Vec2 point;
        EXPECT_EQ(Geometry::InterLnLnWithLim(Vec2().data(), Vec2(1, 0).data(), each.lim1, each.second.origin.data(),
                                             each.second.dir.data(), each.lim2, nb, point.data()),
                  each.result);
        EXPECT_EQ(nb, each.nb);
        EXPECT_TRUE(IsNear(point, each.point));
    }

    Vec2 foot;
    EXPECT_EQ(Geometry::ProjectPtOnLimLn(Vec2().data(), Vec2(1, 0).data(), outside, Vec2(5, 5).data(), foot.data()),
              S_FALSE);
    // The foot would be at 5, outside [20, 30], so it moves to the nearer limit and the call
    // returns S_FALSE.
    EXPECT_TRUE(IsNear(foot, {20, 0}));
}

TEST(Assertions, GoToTheErrorLogUnlessInDevelopment)
{
    const CapturedLog errors(Log::Error);
    const CapturedLog abends(Log::Abend);
    EXPECT_EQ(Geometry::ArePointsAligned(nullptr, nullptr, nullptr), E_UNEXPECTED);
    EXPECT_THAT(errors.Text(),
                testing::StartsWith(
                    R"(>> ASSERTION FAILED ON POINTER :  [File: Velmoran\Plexor.m\src\ZUKSktGeometricToolbox:)"));
    EXPECT_EQ(abends.Text(), "");

    SetDevelopmentStage(true);
    EXPECT_EQ(Geometry::ComputeNorm(nullptr), 0);
    SetDevelopmentStage(false);
    EXPECT_TRUE(abends.Contains("ASSERTION FAILED"));
}

TEST(SafeCast, ReportsOnlyAnObjectOfTheWrongClass)
{
    // Declared first and so destroyed last, after the handles below have let go of their objects.
    const LeakCheck leaks;
    const CapturedLog abends(Log::Abend);
    auto notification = ZUKNew<ZUKNotification>();
    const ZUKBaseUnknown_WR weak = notification.Get();
    EXPECT_EQ(SafeCastWeak<ZUKNotification>(weak), notification);
    EXPECT_EQ(SafeCast<ZUKNotification>(nullptr), nullptr);

    ZUKBaseUnknown_var out;
    // A failed query by class stays silent, unlike SafeCast below, which logs both class names and
    // the calling file.
    EXPECT_EQ(ZUKSktGetImplementationOfKind(notification, &ZUKEventSubscriber::MetaObject(), out.Out()), E_FAIL);
    EXPECT_FALSE(out);
    EXPECT_EQ(abends.Text(), "");

    EXPECT_EQ(SafeCast<ZUKEventSubscriber>(notification), nullptr);
    EXPECT_THAT(abends.Text(),
                testing::ContainsRegex("desired ZUKEventSubscriber type.*Actual type:ZUKNotification.*BasicsTest"));
    notification.Reset();
    // The weak reference did not keep the object alive, so the cast gives null after the handle is
    // reset.
    EXPECT_EQ(SafeCastWeak<ZUKNotification>(weak), nullptr);
}

TEST(RecordLevel, AReplayGoesByWhatWasCaptured)
{
    // With no record the requested level comes back. A replay returns the captured 2 whatever is
    // asked for, and 0 for a name that was not captured.
    EXPECT_EQ(ZUKSktRecordReplayLevel("level", 3), 3);
    Record record(Record::Mode::Capture);
    EXPECT_EQ(ZUKSktRecordReplayLevel("level", 2), 2);
    record.SetMode(Record::Mode::Replay);
    EXPECT_EQ(ZUKSktRecordReplayLevel("level", 3), 2);
    EXPECT_EQ(ZUKSktRecordReplayLevel("newer", 3), 0);
}
