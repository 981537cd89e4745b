/*
 * Checks the circle constructions and intersections of the sketch geometry against random and
 * hand-picked cases. The random tests work backwards: they choose a circle, derive points,
 * tangents and touching circles from it, and ask the construction to find it again, with a pick on
 * the circle to choose between several solutions. The fixed cases cover what random data rarely
 * meets, such as contacts within the resolution, parallel chords and impossible conditions.
 * Several calls share the result circle, so it means something only right after a successful call.
 */
#include "geometry/RandomGeometry.h"

using namespace plexor;

namespace
{

class RandomCircles : public RandomGeometry
{
protected:
    /// Each test starts from a circle and derives conditions that it meets; picking on it must give it back.
    void NewCircle()
    {
        // The random turn rotates the directions handed out by Outwards(), so no part of the
        // circle is favoured.
        _Wanted = {Point(), Length()};
        _Turn = Angle();
    }

    /// Well apart for different indices.
    Vec2 Outwards(int index) { return UnitVector(_Turn + 1.5 * index + Uniform(0, 1)); }
    Vec2 OnCircle(Vec2 outwards) const { return _Wanted.centre + _Wanted.radius * outwards; }
    // The direction may point either way along the tangent, so a construction cannot rely on its
    // sense.
    Line2 Tangent(Vec2 outwards) { return {OnCircle(outwards), (OneIn(2) ? 1 : -1) * Perpendicular(outwards)}; }

    /// Outside it, inside it or around it.
    Circle2 Touching(Vec2 outwards)
    {
        // The signed distance from the contact to the other centre, in multiples of the radius.
        // With radius 10, a factor of -2 puts the centre 20 inwards, 10 beyond the wanted centre,
        // with radius 20: the distance 10 equals 20 - 10, so it touches from around. The gap
        // between 0.7 and 1.5 keeps the other circle from nearly coinciding with the wanted one.
        const double reach =
            _Wanted.radius * (OneIn(2) ? Uniform(0.2, 3) : -(OneIn(2) ? Uniform(0.2, 0.7) : Uniform(1.5, 3)));
        return {OnCircle(outwards) + reach * outwards, std::abs(reach)};
    }

    testing::AssertionResult GaveItBack(HRESULT result) const
    {
        // The negated comparison also fails a radius that is not a number, which a plain
        // greater-than test would let through.
        if (result != S_OK || !(std::abs(_Got.radius - _Wanted.radius) <= Precision()))
            return testing::AssertionFailure()
                   << "result " << result << ", radius " << _Got.radius << " for " << _Wanted.radius;
        return IsNear(_Got.centre, _Wanted.centre, Precision());
    }

    Circle2 _Wanted;
    Circle2 _Got;

private:
    double _Turn = 0;
};

} // namespace

TEST_P(RandomCircles, ConstructionsFindTheCircleUnderThePick)
{
    for (int index = 0; index < Cases; ++index)
    {
        NewCircle();
        const Line2 at = Tangent(Outwards(0));
        const Vec2 a = at.origin;
        const Vec2 b = OnCircle(Outwards(1));
        // Kept in a variable because the line and the other circle have to touch at the same
        // point.
        const Vec2 contact = Outwards(2);
        const Line2 line = Tangent(contact);
        const Circle2 other = Touching(contact);
        // On the wanted circle, apart from the other points. It is the third point of
        // ThreePtsCircle and the pick elsewhere; CircleFrom2PtsAndTgt has a single solution and
        // takes none.
        const Vec2 pick = OnCircle(Outwards(3));
        double* const centre = _Got.centre.data();

        ASSERT_TRUE(GaveItBack(Geometry::ThreePtsCircle(a.data(), b.data(), pick.data(), centre, &_Got.radius)));
        ASSERT_TRUE(GaveItBack(Geometry::CircleFrom2PtsAndTgt(a.data(), at.dir.data(), b.data(), centre, _Got.radius)));
        ASSERT_TRUE(GaveItBack(Geometry::CircleTgtToCirAnd2Pts(other.centre.data(), other.radius, a.data(), b.data(),
                                                               pick.data(), centre, _Got.radius)))
            << index;
        ASSERT_TRUE(GaveItBack(Geometry::CircleTgtToLnAndFromPtAndTgt(line.origin.data(), line.dir.data(), a.data(),
                                                                      at.dir.data(), pick.data(), centre, _Got.radius)))
            << index;

        // Within the resolution of their special cases, these two take the special case's answer.
        if (std::abs(line.DistanceTo(a) - line.DistanceTo(b)) > Tolerances::GetResolution())
        {
            ASSERT_TRUE(GaveItBack(Geometry::CircleFromLnAnd2Pts(line.origin.data(), line.dir.data(), a.data(),
                                                                 b.data(), pick.data(), centre, _Got.radius)))
                << index;
        }
        // The special case here is a tangent at a that touches the other circle as well.
        if (std::abs(at.DistanceTo(other.centre) - other.radius) > Tolerances::GetResolution())
        {
            ASSERT_TRUE(GaveItBack(Geometry::CircleTgtToCirAndFromPtAndTgt(
                other.centre.data(), other.radius, a.data(), at.dir.data(), pick.data(), centre, _Got.radius)))
                << index;
        }
    }
}

// Here a is the contact itself, so more than one circle may satisfy the conditions. The test
// therefore checks contact and passage through b and does not ask for the original circle back.
TEST_P(RandomCircles, ACircleThroughAPointOfTheOtherTouchesItThere)
{
    for (int index = 0; index < Cases; ++index)
    {
        NewCircle();
        const Vec2 contact = Outwards(0);
        const Circle2 other = Touching(contact);
        const Vec2 b = OnCircle(Outwards(1));
        ASSERT_EQ(Geometry::CircleTgtToCirAnd2Pts(other.centre.data(), other.radius, OnCircle(contact).data(), b.data(),
                                                  OnCircle(Outwards(2)).data(), _Got.centre.data(), _Got.radius),
                  S_OK);
        const double apart = Distance(_Got.centre, other.centre);
        // Two circles touch from outside when the centres are the sum of the radii apart, from
        // inside when they are the difference apart; either will do.
        ASSERT_LE(std::min(std::abs(apart - _Got.radius - other.radius),
                           std::abs(apart - std::abs(_Got.radius - other.radius))),
                  Precision());
        ASSERT_LE(_Got.DistanceTo(b), Precision());
    }
}

TEST_P(RandomCircles, IntersectionsLieOnBothCurves)
{
    const double resolution = Tolerances::GetResolution();
    for (int index = 0; index < Cases; ++index)
    {
        NewCircle();
        const Circle2 first = _Wanted;
        // One time in four the radii are equal, and the line below passes through the centre
        // equally often, cases that random numbers alone would hardly produce.
        const Circle2 second{Point(), OneIn(4) ? first.radius : Length()};
        const Line2 line = OneIn(4) ? Line2{first.centre, UnitVector(Angle())} : Line();
        int nb = -1;
        double out[4] = {};

        Geometry::IntersectLnCir(line.origin.data(), line.dir.data(), first.centre.data(), first.radius, nb, out);
        // Near contact the count may go either way, so it is checked outside the band alone. For a
        // line the band grows with the radius, for two circles below it is the plain resolution.
        if (const double gap = line.DistanceTo(first.centre) - first.radius; std::abs(gap) > resolution * first.radius)
        {
            ASSERT_EQ(nb, gap < 0 ? 2 : 0);
        }
        // The points lie one after the other in out, x and y each, so the second starts at out +
        // 2.
        for (int hit = 0; nb == 2 && hit < 2; ++hit)
            ASSERT_LE(first.DistanceTo(Vec2(out + 2 * hit)) + line.DistanceTo(Vec2(out + 2 * hit)), Precision());

        Geometry::IntersectCirCir(first.centre.data(), first.radius, second.centre.data(), second.radius, nb, out);
        const double apart = Distance(first.centre, second.centre);
        // Positive where the circles cross. Radii 3 and 2 at distance 4 give min(1, 3) = 1; at
        // distance 6 the first term is -1, apart; at distance 0.5 the second is -0.5, one inside
        // the other.
        const double overlap =
            std::min(first.radius + second.radius - apart, apart - std::abs(first.radius - second.radius));
        if (std::abs(overlap) > resolution)
        {
            ASSERT_EQ(nb, overlap > 0 ? 2 : 0);
        }
        for (int hit = 0; nb == 2 && hit < 2; ++hit)
            ASSERT_LE(first.DistanceTo(Vec2(out + 2 * hit)) + second.DistanceTo(Vec2(out + 2 * hit)), Precision());
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomCircles, AllSizes());

TEST(Circles, ContactsWithinTheResolution)
{
    const struct
    {
        Circle2 first;
        Circle2 second;
        // A count of 3 means the circles coincide. That and a count of 0 go with an empty point,
        // since out has to keep its zeros.
        int nb;
        Vec2 point;
    } cases[] = {
        {{{0, 0}, 1}, {{2.0005, 0}, 1}, 1, {1.0005, 0}}, {{{0, 0}, 1}, {{2, 0}, 3}, 1, {-1, 0}},
        {{{0, 0}, 1}, {{0, 0.0005}, 1}, 3, {}},          {{{0, 0}, 1}, {{3, 0}, 1}, 0, {}},
        {{{0, 0}, 100}, {{0, 0}, 100.001}, 0, {}},
    };
    for (const auto& each : cases)
    {
        int nb = -1;
        double out[4] = {};
        const HRESULT result = Geometry::IntersectCirCir(each.first.centre.data(), each.first.radius,
                                                         each.second.centre.data(), each.second.radius, nb, out);
        EXPECT_EQ(result, each.nb > 0 ? S_OK : S_FALSE);
        EXPECT_EQ(nb, each.nb);
        EXPECT_TRUE(IsNear(Vec2(out), each.point));
    }
}

TEST(Circles, ALineWithLimitsKeepsOnlyWhatIsWithin)
{
    const double origin[] = {0, 0};
    const double alongX[] = {1, 0};
    const double centre[] = {5, 0};
    const double limits[] = {0, 5};
    int nb = -1;
    double out[4] = {};
    // The line meets the circle at 3 and 7, and the limits keep 3. With radius 6 the hits are -1
    // and 11, both outside. Limits on the circle are refused.
    EXPECT_EQ(Geometry::InterLnCirWithLim(origin, alongX, limits, centre, 2, nullptr, nb, out), S_OK);
    EXPECT_EQ(nb, 1);
    EXPECT_TRUE(IsNear(Vec2(out), {3, 0}));
    EXPECT_EQ(Geometry::InterLnCirWithLim(origin, alongX, limits, centre, 6, nullptr, nb, out), S_FALSE);
    EXPECT_EQ(Geometry::InterLnCirWithLim(origin, alongX, nullptr, centre, 2, limits, nb, out), E_NOTIMPL);

    // The band is 1e-3 * 100 = 0.1, so a line that misses the circle by 0.05 still counts as
    // touching it.
    EXPECT_EQ(Geometry::IntersectLnCir(origin, alongX, Vec2(0, 100.05).data(), 100, nb, out), S_OK);
    EXPECT_EQ(nb, 1) << "the band of contact grows with the radius";
}

// A point held on a circle meets a line or another circle only where it stays on both, to the rounding of a double
// where they cross, within the resolution where they miss by that much; the band of contact gives nothing else.
TEST(Circles, CutsThatHoldAPointOnACircle)
{
    const Circle2 circle{{0, 0}, 20};
    const struct
    {
        double height; ///< of a horizontal line
        // At 19.99 the half chord is about 0.63, so there are two cuts, although IntersectLnCir
        // has a band of 0.02 here and would see a contact. At 20.0005 the miss is within the
        // resolution and gives one, at 20.01 it gives none.
        int count;
    } lines[] = {{19.99, 2}, {20, 1}, {20.0005, 1}, {20.01, 0}, {0, 2}};
    for (const auto& [height, count] : lines)
    {
        const Line2 line{{-30, height}, {1, 0}};
        const CircleCuts cuts = CircleCuts::Of(line, circle);
        ASSERT_EQ(cuts.count, count) << height;
        for (int i = 0; i < count; ++i)
        {
            // The point stays on the circle to rounding, and a miss goes entirely to the line's
            // side, where the resolution is allowed.
            EXPECT_NEAR(Norm(cuts.points[i]), 20, 1e-12) << height;
            EXPECT_LE(line.DistanceTo(cuts.points[i]), Tolerances::GetResolution()) << height;
        }
    }

    // Two circles through (0, 0) and (2, 0) cross there, though they count as touching between.
    const Circle2 through{{1, -std::sqrt(100.0 * 100 - 1)}, 100};
    const Circle2 smaller{{1, -std::sqrt(90.0 * 90 - 1)}, 90};
    const CircleCuts crossings = CircleCuts::Of(through, smaller);
    ASSERT_EQ(crossings.count, 2);
    const auto isChordEnd = [](Vec2 point) { return Norm(point) < 1e-9 || Distance(point, {2, 0}) < 1e-9; };
    EXPECT_TRUE(isChordEnd(crossings.points[0]) && isChordEnd(crossings.points[1]));
    // Both points could pass the test above at the same end; this makes sure that they are the two
    // different ones.
    EXPECT_GT(Distance(crossings.points[0], crossings.points[1]), 1);

    const struct
    {
        Circle2 other;
        // The first three miss by 0.0005, side by side, one around the other, and side by side
        // again, and give one point. At radius 10.0005 the circles overlap by that much and cut
        // twice; a gap of 0.01 gives nothing.
        int count;
    } circles[] = {{{{40.0005, 0}, 20}, 1},
                   {{{0.0005, 0}, 20.001}, 1},
                   {{{0, 30}, 9.9995}, 1},
                   {{{0, 30}, 10.0005}, 2},
                   {{{40.01, 0}, 20}, 0}};
    for (const auto& [other, count] : circles)
    {
        const CircleCuts cuts = CircleCuts::Of(circle, other);
        ASSERT_EQ(cuts.count, count) << other.centre;
        for (int i = 0; i < count; ++i)
        {
            EXPECT_LE(circle.DistanceTo(cuts.points[i]), Tolerances::GetResolution()) << other.centre;
            EXPECT_LE(other.DistanceTo(cuts.points[i]), Tolerances::GetResolution()) << other.centre;
        }
    }
}

TEST(Circles, SpecialAndImpossibleConstructions)
{
    const double origin[] = {0, 0};
    const double alongX[] = {1, 0};
    const double pick[] = {0, 30};
    Vec2 centre;
    double radius = 0;
    const auto onAxisThrough = [&](Vec2 a, Vec2 b)
    { return Geometry::CircleFromLnAnd2Pts(origin, alongX, a.data(), b.data(), pick, centre.data(), radius); };
    const auto touchingThrough = [&](Vec2 a, Vec2 b)
    { return Geometry::CircleTgtToCirAnd2Pts(origin, 10, a.data(), b.data(), pick, centre.data(), radius); };

    // The chord is parallel to the line. The circle around (0, 1) with radius 1 passes through
    // both points and touches the axis at the origin.
    EXPECT_EQ(onAxisThrough({-1, 1}, {1, 1}), S_OK);
    EXPECT_TRUE(IsNear(centre, {0, 1}));
    // The first point lies on the axis and so is the contact; the chord stands upright and becomes
    // a diameter, which puts the centre at (3, 2).
    EXPECT_EQ(onAxisThrough({3, 0}, {3, 4}), S_OK);
    EXPECT_TRUE(IsNear(centre, {3, 2}));
    // The points lie on opposite sides of the line, and no circle that touches it can pass through
    // both.
    EXPECT_EQ(onAxisThrough({-1, 1}, {1, -1}), E_FAIL);
    // The first point is also the pick, so the pick tells nothing.
    EXPECT_EQ(onAxisThrough({0, 30}, {1, 1}), S_FALSE);

    EXPECT_EQ(touchingThrough({9.98, 0}, {-10.02, 0}), E_FAIL) << "one point inside, one outside";
    EXPECT_EQ(touchingThrough({0, 10}, {5, 10}), E_FAIL) << "only the tangent line would do";
    EXPECT_EQ(touchingThrough({20, 0}, {0, 10}), S_FALSE);
    // Centre (0, 10) with radius 20: the centres are 10 apart, which is 20 - 10, so the other
    // circle touches it from inside.
    EXPECT_EQ(touchingThrough({-20, 10}, {20, 10}), S_OK);
    EXPECT_TRUE(IsNear(centre, {0, 10}));

    // The X axis touches the other circle too, the special case left out of the random test.
    // Centres (0, 4) and (8, 4) are 8 apart, the sum of two radii of 4.
    EXPECT_EQ(
        Geometry::CircleTgtToCirAndFromPtAndTgt(Vec2(8, 4).data(), 4, origin, alongX, pick, centre.data(), radius),
        S_OK);
    EXPECT_TRUE(IsNear(centre, {0, 4}));
    // The line and the tangent are parallel and 6 apart, so the radius has to be 3.
    EXPECT_EQ(
        Geometry::CircleTgtToLnAndFromPtAndTgt(origin, alongX, Vec2(2, 6).data(), alongX, pick, centre.data(), radius),
        S_OK);
    EXPECT_TRUE(IsNear(centre, {2, 3}));

    Vec2 left;
    // With radius 1 the points are a whole diameter apart and the two centres would fall together,
    // which counts as a failure. With radius 2 they lie sqrt(3) to either side of the chord.
    EXPECT_EQ(Geometry::CircleFromTwoPtsAndRadius(origin, Vec2(2, 0).data(), 1, centre.data(), left.data()), E_FAIL);
    EXPECT_EQ(Geometry::CircleFromTwoPtsAndRadius(origin, Vec2(2, 0).data(), 2, centre.data(), left.data()), S_OK);
    EXPECT_TRUE(IsNear(left, {1, std::sqrt(3.0)}));
    EXPECT_EQ(Geometry::ThreePtsCircle(origin, alongX, Vec2(7, 0).data(), centre.data(), &radius), S_FALSE);
}

TEST(Circles, AChordThatAlmostTouchesTheOtherCircleStillGivesACircleTouchingIt)
{
    struct Case
    {
        const char* what;
        Circle2 other;
        Vec2 a, b, pick;
        double radius;
    };
    const Case cases[] = {
        // The chord's line touches the other circle within the resolution, at a, which lies on it: the circle wanted
        // is large, and a first-degree view of its equation would give one half as large that crosses the other.
        {"touching at a",
         {{0.064945226681027535, 0.56105992676583627}, 0.10590075578059541},
         {0.12214615115626523, 0.47193628055407344},
         {-0.82766683519685125, -0.12806156638148614},
         {-0.052991192627197092, -0.59738393423229019},
         78.056},
        // One circle through a and b touches the other; the second root of the equation runs along the chord,
        // nearer the pick, with a radius larger than any the sketch holds.
        {"one circle only",
         {{0.0085347908394942541, 0.15695837918481459}, 0.047696058490418622},
         {0.37340051093837623, -0.21750536876195775},
         {0.91257152520356122, -0.88280290386824978},
         {-0.083865289108674371, 0.77044766760802164},
         3.7700},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Circle2 got;
        ASSERT_EQ(Geometry::CircleTgtToCirAnd2Pts(c.other.centre.data(), c.other.radius, c.a.data(), c.b.data(),
                                                  c.pick.data(), got.centre.data(), got.radius),
                  S_OK);

        // Follows the size of the result: a radius of 78 allows about 8e-8, one of 3.77 about
        // 4e-9.
        const double precision = 1e-9 * got.radius;
        // Looser than the checks below, because the table gives the radius to a few digits; it
        // serves to tell the right solution from the other one.
        EXPECT_NEAR(got.radius, c.radius, 1e-3);
        EXPECT_LE(got.DistanceTo(c.a), precision);
        EXPECT_LE(got.DistanceTo(c.b), precision);
        Circle2 none;
        // The circle just found supplies its own centre as the pick, so this call has to come
        // after the first one succeeded.
        EXPECT_EQ(Geometry::CircleTgtToCirAnd2Pts(c.other.centre.data(), c.other.radius, c.a.data(), c.b.data(),
                                                  got.centre.data(), none.centre.data(), none.radius),
                  E_FAIL)
            << "a pick on the centre says nothing";
        const double apart = Distance(got.centre, c.other.centre);
        EXPECT_LE(
            std::min(std::abs(apart - (got.radius - c.other.radius)), std::abs(apart - (got.radius + c.other.radius))),
            precision)
            << "touching it";
    }
}
