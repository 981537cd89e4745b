/*
 * Tests the polygon assistant, whose three grip points set the centre, the radius point and the
 * number of sides. At the third one, the angle between the radius point and the pointer is taken
 * as the angle that one side spans. ReachThirdGripPoint sets up that state with a radius of 10,
 * SidesAt moves the pointer and reads the count, and Commit asks for the finished model.
 */
#include "shapes/ShapeFixture.h"

#include <ZUKISktModelAccess.h>
#include <ZUKSktAssistantPolygon.h>

using namespace plexor;

namespace
{

using Polygon = ZUKSktAssistantPolygon;

class AssistantPolygonTest : public ShapeTest
{
protected:
    /// Centred on the origin, with its radius point on the x axis.
    void ReachThirdGripPoint()
    {
        Place(polygon, 1, {0, 0});
        Place(polygon, 2, {10, 0});
        polygon.ActivateGripPoint(3);
    }

    int SidesAt(Vec2 pointer)
    {
        // E_FAIL is expected even when a count is found; what matters is the count that Update
        // leaves behind.
        EXPECT_EQ(polygon.Update(pointer.data(), nullptr, nullptr), E_FAIL);
        return polygon.GetPolygonSides();
    }

    HRESULT Commit() { return ZUKQuery<ZUKISktModelAccess>(&polygon)->ValidateModel(&created); }

    Polygon& polygon = Make<Polygon>();
    ZUKListValZUKBaseUnknown_var created;
};

TEST_F(AssistantPolygonTest, TheAngleOfTheThirdPointGivesTheSidesEitherWayRound)
{
    ReachThirdGripPoint();
    // The count is 360 divided by the angle, rounded down and kept between 3 and 24: 100 degrees
    // gives 3.6 and so 3, 15.1 gives 23.8 and so 23, while 10 would give 36 and is held at 24.
    const std::pair<double, int> cases[] = {{0, 24}, {1e-12, 24}, {10, 24}, {15.1, 23}, {60, 6},
                                            {70, 5}, {72, 5},     {90, 4},  {100, 3},   {180, 3}};
    for (const auto& [degrees, sides] : cases)
    {
        for (const double sense : {1, -1})
            EXPECT_EQ(SidesAt(5 * UnitVector(sense * degrees * ZUKPI / 180)), sides) << sense * degrees;
    }
    // At these exact angles the division may come out just under the whole number, and plain
    // rounding down would then lose a side.
    for (int sides = 3; sides <= 24; ++sides)
        EXPECT_EQ(SidesAt(7 * UnitVector(ZUK2PI / sides)), sides);
}

TEST_F(AssistantPolygonTest, TheDefaultNumberOfSidesHoldsAtTheSecondPoint)
{
    Place(polygon, 1, {0, 0});
    polygon.ActivateGripPoint(2);
    // The default is static and outlives this test, so it is put back at the end.
    const int before = Polygon::_DefaultNbSides;
    // A default that is too small falls back to 6, while one that is too large is held at 24.
    for (const auto& [chosen, sides] : {std::pair(before, 6), {13, 13}, {2, 6}, {100, 24}})
    {
        Polygon::_DefaultNbSides = chosen;
        EXPECT_EQ(SidesAt({3, 4}), sides);
    }
    Polygon::_DefaultNbSides = before;
}

TEST_F(AssistantPolygonTest, ATypedNumberOfSidesHoldsUntilReset)
{
    Vec2 position;
    // Without a centre and a radius point, even a valid count has no position.
    EXPECT_EQ(polygon.GetPosFromParamValue(nullptr, 5, position.data()), E_FAIL);
    ReachThirdGripPoint();
    // The range is checked before the fraction is dropped, otherwise 24.5 would pass as 24.
    for (const double refused : {2.9, 24.5, std::nan("")})
        EXPECT_EQ(polygon.GetPosFromParamValue(nullptr, refused, position.data()), E_FAIL);
    EXPECT_EQ(LockedDOF(polygon, 3), 2);

    const ZUKHandle<ZUKISktParameter> sides = ParamsOf(polygon)[2];
    // The fraction is dropped: 5.7 becomes 5, so the position lies at 72 degrees on the radius of
    // 10.
    sides->Assign(5.7, Status::Typed);
    ASSERT_EQ(polygon.GetPosFromParamValue(sides, 5.7, position.data()), S_OK);
    EXPECT_TRUE(IsNear(position, 10 * UnitVector(ZUK2PI / 5)));
    double shown = 0;
    ZUKISktParameter::Status state = Status::Undefined;
    sides->GetValue(&shown, &state);
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(state, Status::Typed);
    EXPECT_EQ(LockedDOF(polygon, 3), 1);
    // This pointer is at 90 degrees and would give 4 sides, as it does again after the reset.
    EXPECT_EQ(SidesAt({0, 5}), 5);

    polygon.Reset();
    ReachThirdGripPoint();
    EXPECT_EQ(SidesAt({0, 5}), 4);
}

TEST_F(AssistantPolygonTest, FreeingAValueRestoresItsAccess)
{
    const Params params = ParamsOf(polygon);
    params[0]->Assign(5, Status::Typed);
    params[1]->Assign(1, Status::Typed);
    Place(polygon, 1, {0, 0});
    EXPECT_EQ(Accesses(polygon), (ZUKRawCollint{1, 4}));
    polygon.ActivateGripPoint(2);
    EXPECT_EQ(Accesses(polygon), (ZUKRawCollint{2, 6}));

    params[0]->Assign(5, Status::Computed);
    EXPECT_EQ(Accesses(polygon), (ZUKRawCollint{2, 5, 6}));
    params[1]->Assign(1, Status::Computed);
    EXPECT_EQ(Accesses(polygon), (ZUKRawCollint{2, 5, 7}));
    params[0]->Assign(5, Status::Typed);
    // The order of the list is part of the check: 4 was dropped earlier and comes back at the end.
    EXPECT_EQ(Accesses(polygon), (ZUKRawCollint{2, 5, 7, 4}));
}

TEST_F(AssistantPolygonTest, TheCircleAndTheRadiusNeedACentreAndAPointerAwayFromIt)
{
    const Vec2 pointer(3, 4);
    EXPECT_EQ(polygon.GetCircleData(Polygon::CircleAccess, pointer.data(), nullptr, nullptr), E_FAIL);
    EXPECT_EQ(polygon.GetLineData(Polygon::RadiusLineAccess, pointer.data(), nullptr, nullptr), E_FAIL);

    Place(polygon, 1, pointer);
    polygon.ActivateGripPoint(2);
    // The pointer is now on the centre, so the radius is zero. That gives S_FALSE, unlike the
    // E_FAIL for a missing centre.
    EXPECT_EQ(polygon.GetCircleData(Polygon::CircleAccess, pointer.data(), nullptr, nullptr), S_FALSE);
    EXPECT_EQ(polygon.GetLineData(Polygon::RadiusLineAccess, pointer.data(), nullptr, nullptr), S_FALSE);
    EXPECT_NE(polygon.IsAValidPos(pointer.data()), S_OK);
}

TEST_F(AssistantPolygonTest, OnlyAFinishedPolygonIsCommitted)
{
    const std::string empty = Finish();
    Place(polygon, 1, {0, 0});
    polygon.ActivateGripPoint(2);
    SidesAt({10, 0});
    EXPECT_EQ(Commit(), E_FAIL);
    EXPECT_EQ(Finish(), empty);

    Place(polygon, 3, {0, 5}); // skipping the radius point is a broken contract, and no polygon either
    EXPECT_EQ(Commit(), E_FAIL);

    ReachThirdGripPoint();
    SidesAt({0, 5});
    EXPECT_EQ(Commit(), S_FALSE);
    // The pointer at 90 degrees makes a square, which accounts for the 4 sides; there are 11
    // objects in all.
    EXPECT_EQ(created.Size(), 1 + 3 + 4 + 2 + 1); // centre, new vertices, sides, circles, radius
}

} // namespace
