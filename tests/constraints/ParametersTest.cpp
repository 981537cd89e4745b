/*
 * Exercises the sketcher's parameters: lengths, radii, angles, sectors, conics, relimitations and
 * numbers of sides. A parameter takes its value from a pointer position while it is free; once the
 * value is typed or locked, it moves the pointer to a place that agrees with it instead. Measure
 * checks the first direction and Hold the second, and most tests go through these two. Commit
 * turns a parameter into model constraints in the fixture's sketch. The last tests cover the
 * adapter, the enumerator and the list that carry parameters around.
 */
#include "constraints/parameters/ZUKSkt3PtsCirRadParam.h"
#include "constraints/parameters/ZUKSktAngleParam.h"
#include "constraints/parameters/ZUKSktConstraintAdapterForParam.h"
#include "constraints/parameters/ZUKSktExcentricityParam.h"
#include "constraints/parameters/ZUKSktLenRadParam.h"
#include "constraints/parameters/ZUKSktNbSidesPolygonParam.h"
#include "constraints/parameters/ZUKSktRadEllipseParam.h"
#include "constraints/parameters/ZUKSktRelimitationParam.h"
#include "constraints/parameters/ZUKSktSectorParam.h"
#include "sketch/standin/SketcherOptions.h"
#include "support/Workbench.h"

#include <ZUKEnumSktParameter.h>
#include <ZUKISktComplexParamGeometry.h>
#include <ZUKISktParamListener.h>

#include <climits>
#include <memory>

using namespace plexor;

namespace
{

using Status = ZUKISktParameter::Status;
using enum ZUKISktParameter::Status;
using Kind = ZUKSktLenRadKind;

constexpr Vec2 Origin;
constexpr double Degree = ZUKPI / 180;

/// A shape that counts what it hears, and whose grip point lies on the x axis at the parameter's value.
class Ruler : public ZUKISktParamListener, public ZUKISktComplexParamGeometry
{
    ZUK_CLASS(Ruler, ZUKBaseUnknown);

public:
    // Every listener callback counts and then fails. Assign and SetElement are still expected to
    // return S_OK, so a listener's failure must not reach the caller.
    HRESULT SetElement(ZUKISktParameter*, IUnknown*) override { return Hear(); }
    HRESULT SetValue(ZUKISktParameter*, const double*, const Status*) override { return Hear(); }
    HRESULT UpdateValue(ZUKISktParameter*, const double*) override { return Hear(); }
    // The position is stored even on failure, which lets a test see whether the caller wrongly
    // uses it.
    HRESULT GetPosFromParamValue(ZUKISktParameter*, double value, double pos[2]) override
    {
        Store(pos, Vec2(value, 0));
        return value > 0 ? S_OK : E_FAIL;
    }
    // Drops the pointer onto the x axis. A pointer off the axis is still stored but not answered
    // with S_OK, and a negative x fails.
    HRESULT UpdatePosForParam(ZUKISktParameter*, const double pos[2], double newPos[2]) override
    {
        Store(newPos, Vec2(pos[0], 0));
        return pos[0] < 0 ? E_FAIL : YesOrNo(pos[1] == 0);
    }

    int heard = 0;

private:
    HRESULT Hear()
    {
        ++heard;
        return E_FAIL;
    }
};

double ValueOf(const ZUKISktParameter* param)
{
    // Starting from NAN makes a parameter that delivers no value recognisable.
    double value = NAN;
    param->GetValue(&value, nullptr);
    return value;
}

// Returns the value even if the update was refused, so a test can check that the old value
// survived.
double Measure(ZUKISktParameter* param, Vec2 pointer, HRESULT expected = S_OK)
{
    EXPECT_EQ(param->UpdateFromPosition(pointer.data()), expected) << pointer;
    return ValueOf(param);
}

// Position and value are separate: the update has to come first, as GetPosition only reports where
// the last one ended.
Vec2 Hold(ZUKSktConstraint* candidate, Vec2 pointer)
{
    EXPECT_EQ(candidate->UpdatePosition(pointer), S_OK) << pointer;
    return candidate->GetPosition();
}

auto MakeDistance(Kind kind = Kind::Length)
{
    auto param = ZUKNew<ZUKSktLenRadParam>("Length", "", kind);
    param->SetOrigin(Origin.data());
    return param;
}

auto MakeAngle(ZUKSktAngleMode mode = ZUKSktAngleMode::Ray)
{
    auto param = ZUKNew<ZUKSktAngleParam>("Angle");
    param->SetAngleMode(mode);
    // With a null vector the angle counts from the horizontal axis.
    param->SetRefOriginAndVector(Origin.data(), nullptr);
    return param;
}

auto MakeSector()
{
    auto param = ZUKNew<ZUKSktSectorParam>("SectorAngle");
    const double radius = 10;
    param->SetSectorData(Origin.data(), Vec2(1, 0).data(), &radius);
    return param;
}

class ParametersTest : public WorkbenchTest
{
protected:
    // Clears the list first, so created holds only what this call made. The value is always 1; the
    // state decides whether it may become a dimension.
    HRESULT Commit(ZUKSktBasicParameter* param, IUnknown* support, Status state = Typed)
    {
        created.RemoveAll();
        param->Assign(1, state);
        param->SetElement(support);
        return param->CreateModelConstraint(&created);
    }

    Sketch& sketch = GetSketch();
    // Their sizes matter for positions: the line is 50 long, and the arc has radius 10 and runs
    // from 0 to 1 radian.
    SketchLine* line = sketch.AddLine({0, 0}, {30, 40});
    SketchCircle* arc = sketch.AddArc({0, 0}, 10, 0, 1);
    ZUKListValZUKBaseUnknown_var created;
};

TEST_F(ParametersTest, StatesModesAndWhatTheListenerHears)
{
    const auto param = MakeAngle();
    const auto shape = ZUKNew<Ruler>();
    EXPECT_EQ(param->AddListener(nullptr), E_FAIL);
    EXPECT_EQ(param->AddListener(shape), S_OK);
    // Adding the same listener again is accepted, while a second, different one is refused: there
    // is room for one.
    EXPECT_EQ(param->AddListener(shape), S_OK);
    EXPECT_EQ(param->AddListener(ZUKNew<Ruler>()), E_FAIL);
    EXPECT_EQ(param->RemoveListener(ZUKNew<Ruler>()), E_FAIL);

    // Assigning with Undefined only tries the value: it is judged, but nothing is stored and the
    // listener hears nothing.
    EXPECT_EQ(param->Assign(1, Undefined), S_OK);
    EXPECT_EQ(param->Assign(NAN, Typed), E_FAIL);
    EXPECT_TRUE(std::isnan(ValueOf(param)));
    EXPECT_EQ(shape->heard, 0);

    EXPECT_EQ(param->Assign(1, Computed), S_OK);
    EXPECT_EQ(ZUKQuery<ZUKISktParamModifier>(param)->SetMode(ZUKSktParamMode::Constant), S_OK);
    EXPECT_EQ(param->SetMode(ZUKSktParamMode::Constant), S_FALSE);
    // While the parameter is constant even a trial is refused, and the value stays 1.
    EXPECT_EQ(param->Assign(2, Undefined), S_FALSE);
    EXPECT_EQ(param->Assign(2, Typed), S_FALSE);
    EXPECT_EQ(param->IsLocked(), S_OK);
    EXPECT_EQ(ValueOf(param), 1);
    // Answers S_FALSE because the status was already Computed, yet it still lifts the lock.
    EXPECT_EQ(param->SetStatus(Computed), S_FALSE);
    EXPECT_EQ(param->IsLocked(), S_FALSE);

    EXPECT_EQ(param->SetElement(line), S_OK);
    // A second support is refused and the first one stays.
    EXPECT_EQ(param->SetElement(arc), E_FAIL);
    EXPECT_TRUE(line->IsEqual(ElementsOf(*param).access));
    EXPECT_EQ(param->RemoveListener(shape), S_OK);
    param->SetStatus(Typed);
    // Counts the whole test; everything before Assign(1, Computed) contributed nothing, as checked
    // above.
    EXPECT_EQ(shape->heard, 4);
}

TEST_F(ParametersTest, SamenessIncludesValueAndSupport)
{
    const auto a = MakeDistance();
    const auto b = MakeDistance();
    a->Assign(1, Typed);
    b->Assign(2, Typed);
    EXPECT_EQ(a->IsSameAs(*b), S_FALSE);
    b->Assign(1, Typed);
    EXPECT_EQ(a->IsSameAs(*b), S_OK);
    b->SetElement(line);
    EXPECT_EQ(a->IsSameAs(*b), S_FALSE);
}

TEST_F(ParametersTest, DistanceFollowsThePointerUntilItHoldsIt)
{
    const auto length = MakeDistance();
    EXPECT_EQ(Measure(length, {3, 4}), 5);
    EXPECT_TRUE(IsNear(Hold(length, {3, 4}), {3, 4}));
    length->Assign(2, Typed);
    // A typed distance refuses to become free again, so the next measure changes nothing.
    EXPECT_EQ(length->SetStatus(Computed), E_FAIL);
    EXPECT_EQ(Measure(length, {3, 4}, S_FALSE), 2);
    // The pointer keeps its direction and is scaled from length 5 to 2: (3, 4) * 2 / 5.
    EXPECT_TRUE(IsNear(Hold(length, {3, 4}), {1.2, 1.6}));
}

TEST_F(ParametersTest, DistanceBoundsDependOnKindAndMinimum)
{
    const auto radius = MakeDistance(Kind::Radius);
    EXPECT_EQ(radius->Assign(0.0015, Undefined), S_OK);
    EXPECT_EQ(radius->SetParamKind(Kind::SymmetricLength), E_FAIL);
    EXPECT_EQ(radius->SetParamKind(Kind::Radius), E_FAIL);
    EXPECT_EQ(radius->SetParamKind(Kind::Diameter), S_OK);
    // The same number passed as a radius; as a diameter it means a radius of only 0.00075.
    EXPECT_EQ(radius->Assign(0.0015, Undefined), E_FAIL);
    EXPECT_EQ(radius->SetMinValue(10), S_OK);
    EXPECT_EQ(radius->SetMinValue(0), E_FAIL);
    // The minimum itself is excluded, and there is an upper bound too. That 10 is still refused
    // shows that the failed SetMinValue(0) left the minimum alone.
    for (const double refused : {10.0, 1e6, std::nan("")})
        EXPECT_EQ(radius->Assign(refused, Typed), E_FAIL) << refused;
    EXPECT_EQ(radius->Assign(10.000001, Typed), S_OK);
}

TEST_F(ParametersTest, ThreePointRadiusChoosesTheCircleOnThePointersSide)
{
    const auto chord = ZUKNew<ZUKSkt3PtsCirRadParam>("Radius", "Diameter", false, ZUKSktRadialType{});
    chord->SetChordPoints(Vec2(-1, 0).data(), Vec2(1, 0).data());
    // The circle through both chord ends and (0, 2) has its centre at (0, 0.75), hence 2 - 0.75 =
    // 1.25.
    EXPECT_NEAR(Measure(chord, {0, 2}), 1.25, 1e-9);
    // A pointer in line with the chord gives no circle, so the old radius stays.
    EXPECT_NEAR(Measure(chord, {5, 0}, S_FALSE), 1.25, 1e-9);
    // No circle through both ends can be smaller than half the chord, which is 1.
    EXPECT_EQ(chord->Assign(0.99, Typed), E_FAIL);
    chord->Assign(1, Typed);
    EXPECT_TRUE(IsNear(Hold(chord, {0, 3}), {0, 1}));
    chord->Assign(2, Typed);
    for (const double side : {1, -1})
        EXPECT_TRUE(IsNear(Hold(chord, {0, 3 * side}), {0, (std::sqrt(3) + 2) * side}));
    // With radius 2 typed, a chord of 9 is too long and a chord of zero length has no direction;
    // both must fail.
    for (const Vec2 end : {Vec2(9, 0), Origin})
    {
        chord->SetChordPoints(Origin.data(), end.data());
        EXPECT_EQ(chord->UpdatePosition({0, 3}), E_FAIL);
    }

    const auto tangent = ZUKNew<ZUKSkt3PtsCirRadParam>("Radius", "Diameter", true, ZUKSktRadialType{});
    EXPECT_EQ(tangent->SetChordPoints(Origin.data(), Origin.data()), E_FAIL);
    tangent->SetTangentData(Origin.data(), Vec2(1, 0).data());
    // The centre lies on the normal at the origin, at (0, r). Being equally far from (3, 3) gives
    // 18 = 6r.
    EXPECT_NEAR(Measure(tangent, {3, 3}), 3, 1e-9);
    tangent->Assign(2, Typed);
    EXPECT_TRUE(IsNear(Hold(tangent, {0, -9}), {0, -4}));
    // A pointer on the tangent itself takes the positive side: from the centre (0, 2) towards
    // (1.5, 0), 2 units far.
    EXPECT_TRUE(IsNear(Hold(tangent, {1.5, 0}), {1.2, 0.4}));
}

TEST_F(ParametersTest, AngleWrapsAndHoldsThePointerOnARayOrALine)
{
    const auto ray = MakeAngle();
    const auto whole = MakeAngle(ZUKSktAngleMode::UnorientedLine);
    EXPECT_NEAR(Measure(ray, {0, -1}), 270 * Degree, 1e-9);
    // A line without orientation has no opposite direction, so 270 degrees folds back to 90.
    EXPECT_NEAR(Measure(whole, {0, -1}), 90 * Degree, 1e-9);
    // Values just beside zero or a full turn snap to exactly 0, from either side.
    for (const double nearlyZero : {1e-6, -1e-6, ZUK2PI - 1e-6, 1e-6 - ZUK2PI})
    {
        ray->Assign(nearlyZero, Typed);
        EXPECT_EQ(ValueOf(ray), 0) << nearlyZero;
    }

    ray->Assign(-90 * Degree, Typed);
    whole->Assign(90 * Degree, Typed);
    // The pointer is projected at right angles onto the ray, here the negative y axis.
    EXPECT_TRUE(IsNear(Hold(ray, {3, -4}), {0, -4}));
    EXPECT_TRUE(IsNear(Hold(whole, {3, -4}), {0, -4}));
    ray->UpdatePosition({3, 4});
    // This pointer lies behind the ray's origin, and the result must not land on the opposite
    // half.
    EXPECT_LE(ray->GetPosition().y(), 1e-9);
    ray->SetRefOriginAndVector(nullptr, Vec2(0, 1).data());
    // A null origin keeps the old one. Turning the new reference (0, 1) by -90 degrees gives the x
    // axis.
    EXPECT_TRUE(IsNear(Hold(ray, {3, 4}), {3, 0}));
}

TEST_F(ParametersTest, SectorKeepsItsSenseAndItsMaximumBindsBothWays)
{
    const auto sector = MakeSector();
    EXPECT_NEAR(Measure(sector, {0, -1}), 270 * Degree, 1e-9);
    // Turns 270 degrees into -90, and later measures stay negative: (1, -1) reads as -45, not 315.
    sector->InvertValue();
    sector->SetMaxValue(ZUKPI);
    EXPECT_NEAR(Measure(sector, {1, -1}), -45 * Degree, 1e-9);
    // In the negative sense this pointer would be at -270 degrees, beyond the maximum of 180, so
    // -45 stays.
    EXPECT_NEAR(Measure(sector, {0, 1}, S_FALSE), -45 * Degree, 1e-9);
    EXPECT_EQ(sector->Assign(-350 * Degree, Typed), S_FALSE);
    EXPECT_EQ(sector->GetStatus(), Computed);
    sector->Lock();
    // Locking a computed angle does not fix the end: only the radius binds, and (3, 4) is
    // stretched to length 10.
    EXPECT_TRUE(IsNear(Hold(sector, {3, 4}), {6, 8}));

    const CapturedLog log(Log::Abend);
    sector->SetMaxValue(ZUK2PI);
    EXPECT_TRUE(log.Contains("invalid max angle value"));
    // The refused maximum does not leave the earlier one in force; it reads 0 afterwards.
    EXPECT_EQ(sector->GetMaxValue(), 0);
}

TEST_F(ParametersTest, TypedSectorPlacesTheEndWheneverItWasTyped)
{
    const auto sector = MakeSector();
    sector->Assign(90 * Degree, Typed);
    EXPECT_TRUE(IsNear(Hold(sector, {3, 4}), {0, 10}));
    sector->Assign(270 * Degree, Typed);
    sector->InvertValue();
    // A typed value is not inverted, unlike the measured one in the test before.
    EXPECT_NEAR(ValueOf(sector), 270 * Degree, 1e-9);
    EXPECT_TRUE(IsNear(Hold(sector, {3, 4}), {0, -10}));
    sector->SetStatus(Computed);
    sector->Assign(ZUKPI, Typed);
    // No new pointer position is given: typing the value alone moves the end to 180 degrees.
    EXPECT_TRUE(IsNear(sector->GetPosition(), {-10, 0}));
}

TEST_F(ParametersTest, TypedSectorOffersItsRayOnlyWhileTheRadiusIsFree)
{
    const auto sector = MakeSector();
    sector->Assign(90 * Degree, Typed);
    EXPECT_EQ(sector->GetLineData(nullptr, nullptr), E_FAIL);
    // Null data frees the radius, after which the pointer is projected onto the ray at 90 degrees
    // instead of being set on the circle.
    sector->SetSectorData(nullptr, nullptr, nullptr);
    EXPECT_TRUE(IsNear(Hold(sector, {3, 4}), {0, 4}));
}

TEST_F(ParametersTest, OnlyTypedValuesBecomeDimensions)
{
    const auto expectDimension = [&](ZUKSktBasicParameter* param, IUnknown* support, ZUK2DCstType type)
    {
        // These ASSERTs only leave the lambda, so the remaining kinds are still tried after a
        // failure.
        ASSERT_EQ(Commit(param, support), S_OK);
        ASSERT_EQ(created.Size(), 1);
        EXPECT_EQ(ZUKSysDynamicCast<SketchConstraint>(created[1])->GetType(), type);
    };
    using enum ZUK2DCstType;
    auto* const ellipse = sketch.AddEllipse({0, 0}, {1, 0}, 20, 10);
    expectDimension(MakeDistance(Kind::SymmetricLength), line, Length);
    // A diameter also ends up as a radius constraint.
    expectDimension(MakeDistance(Kind::Diameter), arc, Radius);
    expectDimension(ZUKNew<ZUKSkt3PtsCirRadParam>("", "", true, ZUKSktRadialType{}), sketch.AddCircle({}, 5), Radius);
    expectDimension(ZUKNew<ZUKSktRadEllipseParam>("", ZUKSktRadEllipseKind::Major), ellipse, MajorRadius);
    expectDimension(ZUKNew<ZUKSktRadEllipseParam>("", ZUKSktRadEllipseKind::Minor), ellipse, MinorRadius);
    const auto angle = MakeAngle();
    expectDimension(angle, line, Angle);
    EXPECT_TRUE(sketch.GetHAxis().IsEqual(ZUKAsk<IUnknown>(&ZUKSktAngleParam::GetRefLine, angle)));

    EXPECT_EQ(Commit(MakeAngle(), arc), S_FALSE);
    EXPECT_EQ(Commit(MakeDistance(), line, Fixed), S_FALSE);
    GetSketcherOptions().createDimensionalCst = false;
    EXPECT_EQ(Commit(MakeDistance(), line), S_FALSE);
    // Six dimensions were made above, so the three refused attempts added none.
    EXPECT_EQ(sketch.GetConstraints().size(), 6u);
}

TEST_F(ParametersTest, SectorIsDimensionedBetweenTwoSpokesOrLeavesNothing)
{
    const auto before = sketch.GetGeometries().size();
    GetSketcherOptions().forbiddenCstTypes = {ZUK2DCstType::Angle};
    EXPECT_EQ(Commit(MakeSector(), arc), E_FAIL);
    // Spokes made for the sector must be gone again when its angle constraint cannot be created.
    EXPECT_EQ(sketch.GetGeometries().size(), before);

    GetSketcherOptions().forbiddenCstTypes.clear();
    ASSERT_EQ(Commit(MakeSector(), arc), S_OK);
    // The constraint comes first, then the spokes to the arc's start and end.
    ASSERT_EQ(created.Size(), 3);
    EXPECT_TRUE(ZUKQuery<ZUKI2DConstraint>(created[1]));
    const auto curve = ZUKQuery<ZUKI2DCurve>(arc);
    for (const int i : {2, 3})
    {
        const auto spoke = ZUKQuery<ZUKI2DCurve>(created[i]);
        EXPECT_TRUE(ZUKComCmp(spoke->GetStartPoint(), ZUKQuery<ZUKI2DCircle>(arc)->GetCenterPoint(false)));
        EXPECT_TRUE(ZUKComCmp(spoke->GetEndPoint(), i == 2 ? curve->GetStartPoint() : curve->GetEndPoint()));
        // Starts with the other value, so a call that leaves it unset fails the check.
        auto kind = ZUK2DEltType::Geometry;
        ZUKQuery<ZUKI2DProperties>(spoke)->GetEltType(&kind);
        EXPECT_EQ(kind, ZUK2DEltType::Construction);
    }
}

TEST_F(ParametersTest, ConicExcentricityAndShoulderGiveEachOther)
{
    const auto param = ZUKNew<ZUKSktExcentricityParam>("Excentricity");
    param->SetEndAndTangentPoints(Vec2(-1, 0).data(), Vec2(0, 2).data(), Vec2(1, 0).data());
    // The same pointer is measured successfully in the loop below, once the status has been set to
    // Computed.
    Measure(param, {0, 1}, S_FALSE);
    EXPECT_EQ(param->Assign(0, Typed), E_FAIL);
    // The tangents meet at (0, 2) above the chord's middle, so a shoulder at height h gives (h /
    // (2 - h)) squared: 0.5 / 1.5 squared is 1/9, and 1.5 / 0.5 squared is 9.
    for (const auto& [value, height] : {std::pair(1.0, 1.0), {1.0 / 9, 0.5}, {9.0, 1.5}})
    {
        param->SetStatus(Computed);
        EXPECT_NEAR(Measure(param, {0, height}), value, 1e-9);
        param->Assign(value, Typed);
        // The typed value fixes the shoulder completely, wherever the pointer is.
        EXPECT_TRUE(IsNear(Hold(param, {7, 7}), {0, height}));
    }
    param->SetStatus(Computed);
    EXPECT_NEAR(Measure(param, {0.5, 0.75}), 1, 1e-9); // on the parabola y = 1 - x * x
    Measure(param, {5, 2}, S_FALSE);
    // An end point of the conic cannot determine a value and gives an error, not just S_FALSE.
    Measure(param, {1, 0}, E_UNEXPECTED);
}

TEST_F(ParametersTest, HyperbolaExcentricityExceedsOneAndPlacesTheApex)
{
    const auto param = ZUKNew<ZUKSktExcentricityParam>("Excentricity", ZUKSktExcentricityParam::Curve::Hyperbola);
    EXPECT_EQ(param->Assign(1, Typed), E_FAIL);
    param->Assign(1.2, Computed);
    param->SetFocusPoints(Vec2(6, 1).data(), Vec2(1, 1).data());
    // The focus is 5 away from the centre (1, 1) and the apex 4, so the value is 5 / 4.
    EXPECT_EQ(Measure(param, {5, 1}), 1.25);
    // An apex at the centre would mean dividing by zero; the old value stays.
    EXPECT_EQ(Measure(param, {1, 1}, E_UNEXPECTED), 1.25);
    param->Lock();
    // As with the sector, a locked computed value leaves the apex free along the axis. A typed 2.5
    // fixes it at 5 / 2.5 = 2 from the centre.
    EXPECT_TRUE(IsNear(Hold(param, {4, 9}), {4, 1}));
    param->Assign(2.5, Typed);
    EXPECT_TRUE(IsNear(Hold(param, {4, 9}), {3, 1}));
}

TEST_F(ParametersTest, RelimitationHoldsThePointerOnItsSupport)
{
    const auto param = ZUKNew<ZUKSktRelimitationParam>("Relimitation");
    param->Lock();
    // Without a support there is nothing to hold the pointer on.
    EXPECT_EQ(param->UpdatePosition({12, 5}), E_FAIL);
    param->SetElement(arc);
    EXPECT_EQ(param->GetStatus(), Computed);
    // The pointer is 20 from the centre and is pulled in to radius 10, within the arc's range.
    EXPECT_TRUE(IsNear(Hold(param, {16, 12}), {8, 6}, 1e-6));
}

TEST_F(ParametersTest, NumberOfSidesChangesNothingOnARefusalOrATest)
{
    const auto sides = ZUKNew<ZUKSktNbSidesPolygonParam>("NbSides");
    EXPECT_EQ(sides->Assign(std::nan(""), Typed), E_FAIL);
    EXPECT_EQ(sides->GetStatus(), Undefined);
    const double typed = 1e10 + 0.5; // neither a whole number nor one that an int holds
    EXPECT_EQ(sides->Assign(typed, Typed), S_OK);
    EXPECT_EQ(sides->Assign(2, Undefined), S_OK);
    EXPECT_EQ(ValueOf(sides), typed) << "the polygon judges a number as it was typed";
    EXPECT_EQ(sides->GetStatus(), Typed);

    char* name = nullptr;
    ZUKQuery<ZUKISktNLSAndRscSupport>(sides)->GetResourceName(&name);
    // The caller owns the returned name, so unique_ptr frees the array.
    EXPECT_STREQ(std::unique_ptr<char[]>(name).get(), "NbSides");
}

TEST_F(ParametersTest, AdapterGoesWhereTheShapeSays)
{
    const auto sides = ZUKNew<ZUKSktNbSidesPolygonParam>("NbSides");
    const auto shape = ZUKNew<Ruler>();
    // Ruler stores (-5, 0) but reports failure, so the adapter must ignore the stored point and
    // stay at the origin.
    EXPECT_EQ(ZUKNew<ZUKSktConstraintAdapterForParam>(sides, -5, shape)->GetPosition(), Origin);
    const auto adapter = ZUKNew<ZUKSktConstraintAdapterForParam>(sides, 5, shape);
    EXPECT_EQ(adapter->IsActive(), S_FALSE);
    // A move this small counts as no change.
    EXPECT_EQ(adapter->UpdatePosition({5.0001, 0}), S_FALSE);
    EXPECT_EQ(adapter->UpdatePosition({-1, 0}), E_FAIL);
    EXPECT_EQ(adapter->GetPosition(), Vec2(5, 0));
    EXPECT_EQ(Hold(adapter, {6, 0}), Vec2(6, 0));
    // Ruler does not answer S_OK for a pointer off the axis, but the adapter still moves to the
    // corrected point and succeeds.
    EXPECT_EQ(Hold(adapter, {7, 3}), Vec2(7, 0));
}

TEST_F(ParametersTest, EnumeratorStaysWithinItsBoundsAndAShrinkingList)
{
    const ZUKHandle<ZUKISktParameter> owned[] = {MakeDistance(), MakeAngle(), MakeSector()};
    ZUKListPtrZUKISktParameter list{owned[0], owned[1], owned[2]};
    using Params = std::vector<ZUKISktParameter*>;
    // Next hands out references that the caller has to release; only the fetched ones count, hence
    // the resize before the loop.
    const auto take = [](ZUKIEnumSktParameter* params, unsigned count, HRESULT expected)
    {
        Params taken(3);
        unsigned fetched = 0;
        EXPECT_EQ(params->Next(count, taken.data(), &fetched), expected);
        taken.resize(fetched);
        for (ZUKISktParameter* param : taken)
            param->Release();
        return taken;
    };

    const auto params = ZUKNew<ZUKEnumSktParameter>(&list);
    EXPECT_EQ(take(params, 2, S_OK), Params({owned[0], owned[1]}));
    ZUKHandle<ZUKIEnumSktParameter> clone;
    // The clone starts where the original stands, so it continues with the third item.
    params->Clone(clone.Out());
    // The buffer has room for three, so Next must limit a huge count to what is left.
    EXPECT_EQ(take(params, UINT_MAX, S_FALSE), Params({owned[2]}));
    EXPECT_EQ(take(clone, 1, S_OK), Params({owned[2]}));

    EXPECT_EQ(params->SetBounds(2, 1), E_INVALIDARG);
    // Bounds count from 1 and include both ends, so this leaves just the second item.
    EXPECT_EQ(params->SetBounds(2, 2), S_OK);
    params->Reset();
    EXPECT_EQ(take(params, 2, S_FALSE), Params({owned[1]}));
    params->Reset();
    // Adding this count to the position would overflow; skipping has to stop at the bound.
    EXPECT_EQ(params->Skip(UINT_MAX), S_FALSE);
    EXPECT_TRUE(take(params, 1, S_FALSE).empty());

    list.RemovePosition(2, 2);
    // The clone already stands behind the third item when the list shrinks below that, and must
    // not read on.
    EXPECT_TRUE(take(clone, 2, S_FALSE).empty());
}

TEST_F(ParametersTest, ListTakesAnItemAnywhereUpToItsEnd)
{
    const ZUKHandle<ZUKISktParameter> owned[] = {MakeDistance(), MakeAngle(), MakeSector()};
    ZUKListPtrZUKISktParameter list;
    list.InsertAt(1, owned[1]);
    list.InsertAt(2, owned[2]);
    list.InsertAt(1, owned[0]);
    // Positions run from 1 to one past the end. With three items, 0 and 5 are ignored, as 5 would
    // leave a gap.
    list.InsertAt(0, owned[0]);
    list.InsertAt(5, owned[0]);
    EXPECT_TRUE(list == ZUKListPtrZUKISktParameter({owned[0], owned[1], owned[2]}));
}

} // namespace
