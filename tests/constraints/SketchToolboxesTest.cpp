/*
 * Checks the toolbox functions that lead from a geometry to its sketch, decide ownership, create
 * constraints and limit an arc by other elements. The fixture sets up an active sketch with a
 * point, a line and an arc, and a second sketch that is not active. Tests look at the return code
 * and also at what is left in the sketches, since the two do not always go together.
 */
#include "SketchConstraints.h"
#include "support/Workbench.h"

#include <ZUKI2DConstraintFactory.h>
#include <ZUKI2DDetail.h>
#include <ZUKI2DGeometricOperators.h>
#include <ZUKSketchDataToolbox.h>

using namespace plexor;

namespace
{

using Data = ZUKSketchDataToolbox;
using Factory = ZUKSketchFactoryToolbox;

/// A feature that hangs under another and belongs to no sketch.
class Detail : public ZUKISpecObject, public ZUKI2DDetail
{
    ZUK_CLASS(Detail, ZUKBaseUnknown);

public:
    explicit Detail(ZUKISpecObject* father) : _Father(father) {}

    // The father is the link that an ownership test climbs; the null container below leaves that
    // link as the way up.
    ZUKISpecObject_var GetFather() override { return _Father; }
    ZUKBaseUnknown_var GetFeatContainer() override { return nullptr; }

private:
    ZUKISpecObject_var _Father;
};

class SketchToolboxesTest : public WorkbenchTest
{
protected:
    // Limits the arc by the two elements and keeps what comes back in limitOutputs, replacing the
    // results of an earlier call.
    HRESULT SetLimits(IUnknown* start, IUnknown* end)
    {
        IUnknown* const points[] = {start, end};
        // Not initialised, and the four entries are taken over whatever the result, so
        // SetLimitPoints has to write each of them on failure too.
        IUnknown* outputs[4];
        const HRESULT result = Factory::SetLimitPoints(*arc, points, &outputs[0], &outputs[2]);
        for (int i = 0; i < 4; ++i)
            limitOutputs[i] = ZUKBaseUnknown_var::Adopt(outputs[i]);
        return result;
    }

    Sketch& sketch = GetSketch();
    // Lies where the arc starts, at (10, 0), while the line below passes through the arc's end at
    // (0, 10).
    SketchPoint* point = sketch.AddPoint({10, 0});
    SketchLine* line = sketch.AddLine({-5, 10}, {5, 10});
    SketchCircle* arc = sketch.AddArc({0, 0}, 10, 0, ZUKPI / 2);
    ZUKHandle<Sketch> inactive = ZUKNew<Sketch>();
    ZUKBaseUnknown_var limitOutputs[4]; ///< the two constraints, then the two points
};

} // namespace

ZUK_IMPLEMENTS(Detail, ZUKISpecObject);
ZUK_IMPLEMENTS(Detail, ZUKI2DDetail);

TEST_F(SketchToolboxesTest, AGeometryLeadsToItsOwnSketchAndAnythingElseToTheActiveOperators)
{
    const auto stranger = ZUKNew<ZUKBaseUnknown>();
    SketchPoint* foreign = inactive->AddPoint({1, 1});
    SketchPoint* transient = inactive->AddPoint({2, 2});
    inactive->MakeTransient(*transient, *stranger);

    // Geometry, the sketch it leads to, and whether it counts as inside the active sketch. A
    // geometry of the other sketch is outside, but a transient one is accepted although its owner
    // is still the other sketch.
    const std::tuple<IUnknown*, Sketch*, HRESULT> cases[] = {{line, &sketch, S_OK},
                                                             {foreign, inactive, E_FAIL},
                                                             {transient, inactive, S_OK},
                                                             {stranger, nullptr, E_NOINTERFACE},
                                                             {nullptr, nullptr, E_INVALIDARG}};
    for (const auto& [geometry, owner, inside] : cases)
    {
        EXPECT_EQ(ZUKAsk<IUnknown>(Data::GetSketchOnGeometry, geometry).Get(), owner);
        EXPECT_EQ(Data::IsInsideSketch(geometry, &sketch), inside);

        ZUKHandle<ZUKI2DGeometricOperators> operators;
        ASSERT_EQ(Data::GetSketchGeometricOperators(geometry, operators.Out()), S_OK);
        // Without an owner, as for the stranger and for null, the operators are those of the
        // active sketch.
        EXPECT_TRUE(operators->IsEqual(owner ? owner : &sketch));
    }
}

TEST_F(SketchToolboxesTest, OwnershipClimbsTheFeatureTree)
{
    // Gives a chain of three: the detail under the line, the line under the sketch. The detail
    // itself counts as the first owner.
    const auto detail = ZUKNew<Detail>(line);
    for (IUnknown* owner : std::initializer_list<IUnknown*>{detail, line, &sketch})
        EXPECT_EQ(Data::IsOwner(detail, owner), S_OK);
    for (IUnknown* other : std::initializer_list<IUnknown*>{point, inactive, nullptr})
        EXPECT_EQ(Data::IsOwner(detail, other), E_INVALIDARG);
    // Ownership goes upwards only: the sketch is not owned by its line.
    EXPECT_EQ(Data::IsOwner(&sketch, line), E_INVALIDARG);

    EXPECT_EQ(ZUKSkuDetailPreCond(detail), 1);
    EXPECT_EQ(ZUKSkuDetailPreCond(line) + ZUKSkuDetailPreCond(nullptr) + ZUKSkuDittoPreCond(detail), 0);
}

TEST_F(SketchToolboxesTest, ConstraintsAreCreatedAsFarAsTheSettingsAllow)
{
    ZUKListValZUKBaseUnknown_var created;
    GetSketcherOptions().createGeometricCst = false; // that switch is for the callers
    GetSketcherOptions().forbiddenCstTypes = {ZUK2DCstType::Tangent};
    EXPECT_EQ(CreateSketchConstraint(ZUK2DCstType::On, point, arc, nullptr, &created), S_OK);
    EXPECT_EQ(CreateSketchConstraint(ZUK2DCstType::Tangent, line, arc, nullptr, &created), E_FAIL);
    EXPECT_EQ(CreateSketchConstraint(ZUK2DCstType::On, point, point, nullptr, &created), E_FAIL);
    // The list collects successes alone: the forbidden type and the point constrained to itself
    // added nothing.
    EXPECT_EQ(created, ZUKListValZUKBaseUnknown_var{sketch.GetConstraints().back()});

    const auto factory = ZUKQuery<ZUKI2DConstraintFactory>(inactive);
    // The return code does not tell whether a constraint exists: it reports an invalid argument,
    // and the sketch has gained one.
    EXPECT_EQ(Factory::CreateConstraint(&inactive->GetHAxis(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                        ZUK2DCstType::Horizontal, 0, 0, factory, nullptr, nullptr),
              E_INVALIDARG);
    EXPECT_EQ(inactive->GetConstraints().size(), 1U) << "made all the same";

    GetSketcherOptions().kind = SettingsKind::None;
    // Without settings nothing is created, and the active sketch keeps its single constraint.
    EXPECT_EQ(CreateSketchConstraint(ZUK2DCstType::Horizontal, line), E_UNEXPECTED);
    EXPECT_EQ(sketch.GetConstraints().size(), 1U);
}

TEST_F(SketchToolboxesTest, APointBecomesALimitAndAnyOtherElementHoldsIt)
{
    EXPECT_EQ(SetLimits(nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(SetLimits(nullptr, line), E_FAIL) << "the arc has no end point to constrain";

    SketchPoint* end = arc->MakePoint(PointRole::End);
    GetSketcherOptions().createGeometricCst = false;
    // The point replaces the start of the arc, which takes no constraint, so it works with the
    // switch off. Holding the end on the line does need one; it is left out, and S_FALSE reports
    // the partial success.
    EXPECT_EQ(SetLimits(point, line), S_FALSE);
    EXPECT_EQ(arc->GetPoint(PointRole::Start), point);
    EXPECT_TRUE(sketch.GetConstraints().empty());

    GetSketcherOptions().createGeometricCst = true;
    ASSERT_EQ(SetLimits(point, line), S_OK);
    ASSERT_EQ(sketch.GetConstraints().size(), 1U);
    const SketchConstraint& on = *sketch.GetConstraints().front();
    EXPECT_TRUE(on.GetType() == ZUK2DCstType::On && &on.GetFirst() == end && on.GetSecond() == line);
    // Outputs come in pairs, start before end: index 1 is the constraint of the end and index 3
    // its point. The start needed no constraint, so 0 and 2 stay empty.
    EXPECT_TRUE(on.IsEqual(limitOutputs[1]) && end->IsEqual(limitOutputs[3]));
    EXPECT_FALSE(limitOutputs[0] || limitOutputs[2]);
}
