/*
 * Turns the sketched circle or arc into a model curve, ties the grip points to it and later
 * answers requests for the model object behind an access. The curve has to come first, since
 * binding the points and finding the centre both work on _ModelCurve. A result other than S_OK
 * from the curve step, S_FALSE included, ends the commit before a point is touched.
 */
#include <ZUKSktAssistantCircle.h>

#include "geometry/Planar.h"
#include "shapes/ShapeCommit.h"

#include <ZUKI2DCircle.h>
#include <ZUKI2DWFFactory.h>

using namespace plexor;

HRESULT ZUKSktAssistantCircle::ValidateData(ZUKListValZUKBaseUnknown_var* created)
{
    if (const HRESULT result = CreateModelCurve(created); result != S_OK)
        return result;

    if (CreatesGeometricCst())
        BindGripPoints(created);
    // This runs whether or not constraints are created, and a centre point that is already there
    // is kept.
    if (!_Center.point)
        _Center.point = MakeCircleCenter(_ModelCurve, created);
    return S_OK;
}

HRESULT ZUKSktAssistantCircle::CreateModelCurve(ZUKListValZUKBaseUnknown_var* created)
{
    const auto factory = AskActiveSketch<ZUKI2DWFFactory>();
    if (!factory)
        return factory.result;
    if (_CurrentGP < 1)
        return E_FAIL;

    // With only the centre placed, the radius can come from the typed value alone; later grips
    // derive it from their own position.
    const int access = _CurrentGP == 1 ? TypedCircleAccess : CircleAccess;
    const double* pos = DataOrNull(Grip(_CurrentGP).pos);
    Circle2 circle;
    if (const HRESULT result = GetCircleData(access, pos, circle.centre.data(), &circle.radius); result != S_OK)
        return result;
    if (!_ArcMode)
        return AdoptModelCurve(factory->CreateCircle(circle.centre.data(), circle.radius), created);

    double limits[2] = {};
    if (const HRESULT result = GetTrimData(access, pos, nullptr, nullptr, limits, nullptr); result != S_OK)
        return result;
    // Equal limits would give an arc of no length. The negated test also turns down NaN.
    if (!(limits[1] > limits[0]))
        return S_FALSE;
    return AdoptModelCurve(factory->CreateArc(circle.centre.data(), circle.radius, limits[0], limits[1]), created);
}

void ZUKSktAssistantCircle::BindGripPoints(ZUKListValZUKBaseUnknown_var* created)
{
    const auto circle = ZUKQuery<ZUKI2DCircle>(_ModelCurve);
    if (circle && ZUKQuery<ZUKI2DPoint>(_Center.point))
        circle->SetCenterPoint(_Center.point);
    else if (_Center.point)
        CreateGeometricCst(ZUK2DCstType::Concentric, _ModelCurve, _Center.point, created);

    if (!_ArcMode)
    {
        HoldOnCurve(_ModelCurve, _Start.point, created);
        HoldOnCurve(_ModelCurve, _End.point, created);
    }
    else if (IsDirect() == S_FALSE) // model arcs run counter-clockwise
        BindCurveEnds(*_ModelCurve, _End.point, _Start.point, created);
    else
        BindCurveEnds(*_ModelCurve, _Start.point, _End.point, created);
}

HRESULT ZUKSktAssistantCircle::GetModelAccess(int access, const double pos[2], const IID& iid, IUnknown** out)
{
    if (!_ModelCurve)
        return E_FAIL;

    switch (access)
    {
    case CenterAccess:
        return GiveCenter(pos, iid, out);
    case StartAccess:
        // The flag is true for the grip at the beginning of the counter-clockwise model arc: the
        // start grip of a direct arc, the end grip of a reversed one.
        return _ArcMode ? GiveEndOfCurve(_Start, IsDirect() != S_FALSE, pos, iid, out)
                        : GivePointOnCurve(_Start, pos, iid, out);
    case EndAccess:
        return _ArcMode ? GiveEndOfCurve(_End, IsDirect() == S_FALSE, pos, iid, out)
                        : ZUKQueryInterface(_End.point, iid, out);
    case TypedCircleAccess:
    case CircleAccess:
        return _ModelCurve->QueryInterface(iid, out);
    default:
        return E_FAIL;
    }
}

HRESULT ZUKSktAssistantCircle::GiveCenter(const double pos[2], const IID& iid, IUnknown** out)
{
    // Taken before GiveOrMakePoint, which may fill in _Center.point: only a centre made by this
    // call still has to be attached to the circle.
    const bool existed = _Center.point;
    const HRESULT result = _Center.GiveOrMakePoint(pos, iid, out);
    if (const auto circle = ZUKQuery<ZUKI2DCircle>(_ModelCurve); circle && !existed && _Center.point)
        circle->SetCenterPoint(_Center.point);
    return result;
}
