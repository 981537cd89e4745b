/*
 * Joins a point to the end of a curve and makes a line perpendicular to a curve. SetLimitPoint
 * decides which end is meant, and ConnectToCurveLimit then either replaces the end point or
 * constrains it to the new one. CreateLnCrvPerpend finds a crossing at right angles and asks for
 * one perpendicular constraint, or has ConstructNormal build the same relation from helper
 * geometry. New objects are reported through the created list.
 */
#include "constraints/queries/CurveRelations.h"

#include "Assertions.h"
#include "SketchConstraints.h"
#include "constraints/Candidates.h"
#include "constraints/queries/ElementGeometry.h"
#include "geometry/CurveEvaluation.h"

#include <ZUKEnvironment.h>
#include <ZUKI2DConstraintAnalysis.h>
#include <ZUKI2DConstraintFactory.h>
#include <ZUKI2DCurve.h>
#include <ZUKI2DGeometricOperators.h>
#include <ZUKI2DProperties.h>
#include <ZUKI2DTopologicalOperators.h>
#include <ZUKI2DWFFactory.h>
#include <ZUKI2DWFGeometry.h>
#include <ZUKIModelEvents.h>
#include <ZUKModelNotifications.h>
#include <ZUKSketchDataToolbox.h>
#include <ZUKSketcherRestrictedServices.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSktConstraint.h>
#include <ZUKSktConstraintQueryToolbox.h>

namespace plexor
{
namespace
{

using Objects = ZUKListValZUKBaseUnknown_var;

// When on, CreateLnCrvPerpend takes the helper construction for every sketch.
ZUKEnvSwitch noNormalConstraint("VYR_NO_CST_NORMAL");

/// Whether the point serves as nothing but an end of this curve.
bool IsUsedOnlyBy(IUnknown* point, IUnknown* curve)
{
    const auto topology = ZUKAsk<ZUKI2DTopologicalOperators>(ZUKSketchDataToolbox::GetSketchOnGeometry, point);
    if (!topology)
    {
        AssertFailed("Corrupted Curve");
        return false;
    }
    Objects curves;
    // The list counts from one, so curves[1] is its sole entry. A failed query answers false,
    // which makes ConnectToCurveLimit keep the old end point and constrain it instead of replacing
    // it.
    if (FAILED(topology->GetConnectedCurves(point, curves, true)) || curves.Size() != 1 || !curve->IsEqual(curves[1]))
        return false;

    const auto analysis = ZUKQuery<ZUKI2DConstraintAnalysis>(topology);
    if (!analysis)
    {
        AssertFailed("Corrupted Sketch");
        return false;
    }
    // This is reported but does not change the answer.
    if (!ZUKQuery<ZUKI2DWFGeometry>(point))
        AssertFailed("Invalid Geom");

    Objects constraints;
    Objects centred;
    return SUCCEEDED(analysis->GetDependencies({point}, constraints, centred)) && constraints.IsEmpty() &&
           centred.IsEmpty();
}

HRESULT ConnectToCurveLimit(ZUKI2DCurve& curve, bool atStart, IUnknown& point, ZUKI2DConstraintFactory& factory,
                            Objects* created)
{
    // An end point that other curves or constraints use must stay, because replacing it would
    // detach them from this curve; it gets an On constraint to the new point. A missing end point,
    // or one that serves this curve alone, is replaced, and then nothing is added to created. Any
    // code but S_OK from the replacement becomes E_FAIL.
    const ZUKI2DPoint_var limit = atStart ? curve.GetStartPoint() : curve.GetEndPoint();
    if (limit && !IsUsedOnlyBy(limit, &curve))
        return CreateSketchConstraint(ZUK2DCstType::On, limit, &point, &factory, created);
    return (atStart ? curve.SetStartPoint(&point) : curve.SetEndPoint(&point)) == S_OK ? S_OK : E_FAIL;
}

/// Where a line meets a curve at right angles.
struct NormalFoot
{
    Vec2 position;
    Vec2 derivative;
};

std::optional<NormalFoot> FindNormalFoot(ZUKI2DGeometricOperators& operators, QVDCurve2D& curve, QVDLine2D& line)
{
    const auto normal = ReadLine(&line);
    std::vector<double> crossings;
    if (!normal || FAILED(operators.GetAllIntersections(&curve, &line, crossings)))
        return std::nullopt;

    // The first crossing that qualifies is taken. A line through the centre of a circle meets it
    // at right angles twice, and the order of the crossings decides between the two.
    for (const double parameter : crossings)
    {
        const auto position = PointAt(curve, parameter);
        const Vec2 derivative = DerivativeAt(curve, parameter).value_or(Vec2());
        // A derivative of zero length has no direction to normalize, so such a crossing is
        // skipped. An unreadable derivative is treated as zero for the same reason.
        if (position && Norm2(derivative) > 0 && ArePerpendicular(normal->dir, Normalized(derivative)))
            return NormalFoot{*position, derivative};
    }
    return std::nullopt;
}

/// A constraint that the factory is asked for whatever types the settings allow.
ZUKBaseUnknown_var Constrain(ZUKI2DConstraintFactory& factory, ZUK2DCstType type, IUnknown* first, IUnknown* second)
{
    return ZUKQuery<IUnknown>(
        factory.CreateConstraint(first, nullptr, second, nullptr, nullptr, nullptr, nullptr, type));
}

void SetShowState(IUnknown* object, ZUKShowAttribut state)
{
    if (const auto events = ZUKQuery<ZUKIModelEvents>(object))
        events->Dispatch(ZUKModifyShowAttribut(object, state));
}

/// For a solver without normals: the line passes through a point of the curve, square to a hidden tangent there.
void ConstructNormal(ZUKI2DWFFactory& geometry, ZUKI2DConstraintFactory& factory, IUnknown* curve, IUnknown* line,
                     const NormalFoot& foot, Objects* created)
{
    const ZUKBaseUnknown_var contact = geometry.CreatePoint(foot.position.data());
    if (!contact)
        return;
    const auto onCurve = Constrain(factory, ZUK2DCstType::On, contact, curve);

    // The tip lies along the tangent at ten times the derivative: from a foot at (5, 0) with
    // derivative (0, 2) it is at (5, 20). Its distance thus depends on how the curve is
    // parameterized.
    const Vec2 ahead = foot.position + 10 * foot.derivative;
    const ZUKI2DCurve_var tangent = geometry.CreateLine(foot.position.data(), ahead.data());
    const ZUKBaseUnknown_var tip = geometry.CreatePoint(ahead.data());
    if (!tangent || !tip)
        return;
    // The tangent starts at the very point that is constrained to the curve, so both share the
    // place of contact and no further constraint is needed to join them.
    tangent->SetStartPoint(contact);
    tangent->SetEndPoint(tip);
    if (const auto properties = ZUKQuery<ZUKI2DProperties>(tangent))
        properties->SetEltType(ZUK2DEltType::Construction);

    const auto touches = Constrain(factory, ZUK2DCstType::Tangent, tangent, curve);
    const auto square = Constrain(factory, ZUK2DCstType::Perpendicular, tangent, line);
    const auto onLine = Constrain(factory, ZUK2DCstType::On, line, contact);
    // The perpendicular constraint, the contact point and its constraint to the curve are not
    // hidden.
    for (const auto& helper : Objects{touches, onLine, tangent, tip})
        SetShowState(helper, ZUKShowAttribut::NoShow);

    if (const auto* services = ZUKSketcherRestrictedServices::GetInstance())
    {
        // The contact point is registered first, with nothing behind it; the four constraints are
        // then registered as belonging to it.
        services->SetComplexCstProperty({contact}, {});
        for (const auto& constraint : {touches, square, onLine, onCurve})
            services->SetComplexCstProperty({constraint}, {contact});
    }
    if (!square)
        return;
    for (const auto& object : Objects{contact, tip, onCurve, tangent, touches, square, onLine})
        ZUKAppendComponent(created, object);
}

} // namespace

HRESULT SetLimitPoint(const ZUKSktConstraint& cst, IUnknown& curve, IUnknown& point, ZUKI2DConstraintFactory& factory,
                      Objects* created)
{
    const auto bounded = ZUKQuery<ZUKI2DCurve>(&curve);
    if (!bounded)
        return E_NOINTERFACE;
    const auto ends = ReadEnds(&curve);
    if (!ends)
        return ends.result;

    // The candidate lies at the pointer, which is elsewhere when the point is the mirror end of a symmetric line: even
    // at the curve's other end, so the shape is asked where its point is.
    const auto isAtEnd = [&](Vec2 position) { return Coincide(position, ends->NearerTo(position)); };
    Vec2 position = cst.GetPosition();
    const auto own = ReadPoint(&point);
    const auto drawn = ReadPoint(ElementsOf(cst).access);
    // The point's own position wins when the candidate is at neither end, or when the point is the
    // one being drawn. With ends (0, 0) and (10, 0), a candidate at (0, 0) and the drawn point at
    // (10, 0), this picks (10, 0) and so the end, not the start.
    if (own && (!isAtEnd(position) || (drawn && Coincide(*drawn, *own))))
        position = *own;
    if (!isAtEnd(position))
    {
        AssertFailed("Invalid Args");
        return S_FALSE;
    }
    // The position is known to be at one of the ends here, so whatever is not the start is the
    // end. If both ends coincide, the start is taken.
    return ConnectToCurveLimit(*bounded, Coincide(position, ends->start), point, factory, created);
}

HRESULT CreateLnCrvPerpend(IUnknown* curve, const ZUKSktConstraint& cst, Objects* created)
{
    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    if (!curve || !settings)
        return AssertOnPointer();
    // S_FALSE says that the settings rule the constraint out. Further down, S_OK is also returned
    // when there is no suitable line or right-angled crossing, so it does not prove that something
    // was created.
    if (!settings->GetCreateGeometricCst())
        return S_FALSE;

    const auto support = ZUKQuery<QVDCurve2D>(curve);
    const auto line = ZUKAsk<QVDLine2D>(ZUKSktConstraintQueryToolbox::GetAccessParentOnCst, cst);
    if (!support || !line)
        return S_OK;
    const auto sketch = ZUKAsk<ZUKI2DGeometricOperators>(ZUKSketchDataToolbox::GetSketchOnGeometry, line.Get());
    // The foot is needed for both ways below: without a crossing at right angles no perpendicular
    // constraint is requested either.
    const auto foot = sketch ? FindNormalFoot(*sketch, *support, *line) : std::nullopt;
    const auto geometry = ZUKQuery<ZUKI2DWFFactory>(sketch);
    const auto factory = ZUKQuery<ZUKI2DConstraintFactory>(sketch);
    if (!foot || !geometry || !factory)
        return S_OK;

    const auto* services = ZUKSketcherRestrictedServices::GetInstance();
    if (noNormalConstraint || (services && services->CheckSketch(sketch)))
        ConstructNormal(*geometry, *factory, curve, line, *foot, created);
    else
        ZUKAppendComponent(created, Constrain(*factory, ZUK2DCstType::Perpendicular, line, curve));
    return S_OK;
}

} // namespace plexor
