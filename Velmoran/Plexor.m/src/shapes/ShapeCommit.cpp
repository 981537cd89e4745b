/*
 * Adds constraints, curve ends and centres to the active sketch on behalf of the shapes. The
 * sketcher settings decide whether geometric constraints and circle centres are made at all, while
 * the ends of a curve are bound whatever they say. Several of the calls append what they made to
 * the caller's `created` list.
 */
#include "shapes/ShapeCommit.h"

#include "Assertions.h"
#include "SketchConstraints.h"

#include <ZUKI2DCircle.h>
#include <ZUKSketcherSettings.h>

namespace plexor
{

bool CreatesGeometricCst()
{
    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    return settings && settings->GetCreateGeometricCst();
}

HRESULT CreateGeometricCst(ZUK2DCstType type, IUnknown* first, IUnknown* second, ZUKListValZUKBaseUnknown_var* created)
{
    // S_FALSE is a success code, so callers that test with FAILED carry on when the settings
    // switch constraints off.
    return CreatesGeometricCst() ? CreateSketchConstraint(type, first, second, nullptr, created) : S_FALSE;
}

void HoldOnCurve(IUnknown* curve, IUnknown* point, ZUKListValZUKBaseUnknown_var* created)
{
    if (point)
        CreateGeometricCst(ZUK2DCstType::On, curve, point, created);
}

HRESULT BindCurveEnds(ZUKI2DCurve& curve, IUnknown* start, IUnknown* end, ZUKListValZUKBaseUnknown_var* created)
{
    if (!start && !end)
        return S_OK;

    IUnknown* const points[2] = {start, end};
    IUnknown* constraints[2] = {};
    IUnknown* limitPoints[2] = {};
    const HRESULT result = ZUKSketchFactoryToolbox::SetLimitPoints(curve, points, constraints, limitPoints);
    // The list is filled before the result is returned, so an object set ahead of a failure is
    // still reported. Slots left untouched stay null from their initialisation.
    for (IUnknown* object : {constraints[0], constraints[1], limitPoints[0], limitPoints[1]})
        ZUKAppendComponent(created, ZUKBaseUnknown_var::Adopt(object));
    return result;
}

ZUKI2DPoint_var MakeCircleCenter(IUnknown* circle, ZUKListValZUKBaseUnknown_var* created)
{
    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    const auto sketchCircle = ZUKQuery<ZUKI2DCircle>(circle);
    if (!settings || !settings->GetCreateCircleCenter() || !sketchCircle)
        return nullptr;

    ZUKI2DPoint_var centre = sketchCircle->GetCenterPoint(true);
    ZUKAppendComponent(created, centre);
    return centre;
}

HRESULT GiveNewObject(IUnknown* object, const IID& iid, IUnknown** out)
{
    const HRESULT result = ZUKQueryInterface(object, iid, out);
    // S_FALSE tells the caller that the object is new, where S_OK from a plain query means that it
    // existed already.
    return FAILED(result) ? result : S_FALSE;
}

HRESULT GiveCurveEnd(ZUKI2DCurve& curve, CurveEnd end, const double pos[2], const IID& iid, IUnknown** out)
{
    const bool atStart = end == CurveEnd::Start;
    // An end that already has a point keeps it, and `pos` is then ignored.
    if (const ZUKI2DPoint_var bound = atStart ? curve.GetStartPoint() : curve.GetEndPoint())
        return bound->QueryInterface(iid, out);

    ZUKI2DPoint_var made;
    if (pos)
        made = atStart ? curve.CreateStartPoint(pos) : curve.CreateEndPoint(pos);
    else
        made = atStart ? curve.MakeStartPoint() : curve.MakeEndPoint();
    return made ? GiveNewObject(made, iid, out) : AssertOnHandle();
}

} // namespace plexor
