/*
 * Turns the finished shape into a curve of the active sketch and ties the picked points to it. The
 * curve has to come first, since binding the points, making the centre and answering for model
 * elements all work on `_ModelCurve`. The direction found while creating the curve is kept in
 * `_Direct`, because it decides which grip is the curve's start and which its end.
 */
#include <ZUKSktAssistant3PtsCircle.h>

#include "Assertions.h"
#include "geometry/Planar.h"
#include "shapes/ShapeCommit.h"

#include <ZUKI2DConstraintFactory.h>
#include <ZUKI2DWFFactory.h>
#include <ZUKSketcherSettings.h>

using namespace plexor;

HRESULT ZUKSktAssistant3PtsCircle::ValidateData(ZUKListValZUKBaseUnknown_var* created)
{
    // Tested ahead of any creation, so missing settings leave the sketch unchanged.
    if (!ZUKSketcherSettings::GetSketcherSettings())
        return AssertOnPointer();
    if (const HRESULT result = CreateModelCurve(created); result != S_OK)
        return result;

    // A failed binding does not stop the centre from being made; its result is returned
    // afterwards.
    const HRESULT result = BindGripPoints(created);
    MakeCircleCenter(_ModelCurve, created);
    return result;
}

HRESULT ZUKSktAssistant3PtsCircle::CreateModelCurve(ZUKListValZUKBaseUnknown_var* created)
{
    const auto factory = AskActiveSketch<ZUKI2DWFFactory>();
    if (!factory)
        return factory.result;
    if (_CurrentGP != 2 && _CurrentGP != 3)
        return E_UNEXPECTED;

    // The last grip's own position now plays the pointer's part in the geometry calls below.
    const double* pos = DataOrNull(Grip(_CurrentGP).pos);
    Circle2 circle;
    if (const HRESULT result = GetCircleData(CircleAccess, pos, circle.centre.data(), &circle.radius); result != S_OK)
        return result;
    if (!_End.pos || (!_StartTangent && !_Middle.pos))
        return S_FALSE;

    // Stored for later calls, which need it to match the grips to the ends of the curve.
    _Direct = IsDirectCircle(*_End.pos);
    if (TypedCircleMet(Vec2(pos)))
    {
        // The typed radius is the circle's own, and the points only place it.
        if (!IsArc())
            return AdoptModelCurve(factory->CreateCircle(circle.centre.data(), circle.radius), created);
        double limits[2] = {};
        if (const HRESULT result = GetTrimData(CircleAccess, pos, nullptr, nullptr, limits, nullptr); result != S_OK)
            return result;
        return AdoptModelCurve(factory->CreateArc(circle.centre.data(), circle.radius, limits[0], limits[1]), created);
    }

    const double* start = _Start.pos->data();
    const double* end = _End.pos->data();
    if (_StartTangent)
        return AdoptModelCurve(factory->CreateTangentCircle(start, _StartTangent->data(), end, true), created);
    return AdoptModelCurve(factory->CreateCircleThroughPoints(start, _Middle.pos->data(), end, _ArcMode), created);
}

HRESULT ZUKSktAssistant3PtsCircle::BindGripPoints(ZUKListValZUKBaseUnknown_var* created)
{
    if (const auto factory = AskActiveSketch<ZUKI2DConstraintFactory>(); !factory)
        return factory.result;

    HRESULT result = S_OK;
    // A full circle has no ends, so its points are just held on it. An arc's ends are bound in the
    // order of the curve: when it is not direct, the end grip is where the curve starts, and the
    // two change places.
    if (!IsArc())
    {
        HoldOnCurve(_ModelCurve, _Start.point);
        HoldOnCurve(_ModelCurve, _End.point);
    }
    else if (_Direct)
        result = BindCurveEnds(*_ModelCurve, _Start.point, _End.point, created);
    else
        result = BindCurveEnds(*_ModelCurve, _End.point, _Start.point, created);

    HoldOnCurve(_ModelCurve, _Middle.point);
    return result;
}

HRESULT ZUKSktAssistant3PtsCircle::GetModelAccess(int access, const double pos[2], const IID& iid, IUnknown** out)
{
    if (!_ModelCurve || !pos)
        return E_FAIL;

    switch (access)
    {
    case CircleAccess:
        return _ModelCurve->QueryInterface(iid, out);
    case StartAccess:
        // For an arc the start grip is the curve's start if the arc is direct, else its end; the
        // end grip takes the opposite one.
        return IsArc() ? GiveEndOfCurve(_Start, _Direct, nullptr, iid, out) : GivePointOnCurve(_Start, pos, iid, out);
    case MiddleAccess:
        return GivePointOnCurve(_Middle, pos, iid, out);
    case EndAccess:
        return IsArc() ? GiveEndOfCurve(_End, !_Direct, nullptr, iid, out) : GivePointOnCurve(_End, pos, iid, out);
    default:
        return E_FAIL;
    }
}
