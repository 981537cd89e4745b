/*
 * Creates the model line, constrains it to its axis where it has one and ties the grip points to
 * it. ValidateData works only while there is no _ModelCurve, and GetModelAccess only once there is
 * one, so the commit has to come first. Points that are missing at commit can be made later on
 * request, and _HeldOnLine records which inner points already have their constraint so that a
 * second request does not add another.
 */
#include <ZUKSktAssistantLine.h>

#include "Assertions.h"
#include "geometry/Planar.h"
#include "shapes/ShapeCommit.h"

#include <ZUKI2DWFFactory.h>
#include <ZUKSketcherSettings.h>

#include <numbers>

using namespace plexor;

HRESULT ZUKSktAssistantLine::ValidateData(ZUKListValZUKBaseUnknown_var* created)
{
    if (_ModelCurve || _CurrentGP < 1 || !Grip(_CurrentGP).pos)
        return E_FAIL;
    if (!ZUKSketcherSettings::GetSketcherSettings())
        return AssertOnPointer();
    if (const HRESULT result = CreateModelLine(created); result != S_OK)
        return result;

    if (FollowsAxis())
    {
        const auto type = _LineType == LineType::Horizontal ? ZUK2DCstType::Horizontal : ZUK2DCstType::Vertical;
        CreateGeometricCst(type, _ModelCurve, nullptr, created);
    }
    BindGripPoints(created);
    return S_OK;
}

HRESULT ZUKSktAssistantLine::CreateModelLine(ZUKListValZUKBaseUnknown_var* created)
{
    const auto factory = AskActiveSketch<ZUKI2DWFFactory>();
    if (!factory)
        return factory.result;

    // After a single point the direction must be known from the type or a typed angle; after two
    // it runs through both.
    const int access = _CurrentGP == 1 ? FixedDirectionAccess : LineAccess;
    const double* pos = DataOrNull(Grip(_CurrentGP).pos);
    if (IsBounded())
    {
        Vec2 start;
        Vec2 end;
        if (const HRESULT result = GetTrimData(access, pos, start.data(), end.data(), nullptr, nullptr); result != S_OK)
            return result;
        return AdoptModelCurve(factory->CreateLine(start.data(), end.data()), created);
    }

    Line2 line;
    if (const HRESULT result = GetLineData(access, pos, line.origin.data(), line.dir.data()); result != S_OK)
        return result;
    // Along a 45 degree direction each coordinate grows by only reach divided by the root of 2, so
    // the factor lets a slanted line still cover GetInfinite() in x and y.
    const double reach = Tolerances::GetInfinite() * std::numbers::sqrt2;
    return AdoptModelCurve(factory->CreateLineWithRange(line.origin.data(), line.dir.data(), -reach, reach), created);
}

void ZUKSktAssistantLine::BindGripPoints(ZUKListValZUKBaseUnknown_var* created)
{
    if (_Start.point && IsSymmetric())
    {
        // A middle is that of two end points.
        _ModelCurve->MakeStartPoint();
        _ModelCurve->MakeEndPoint();
        // Recorded only on success, so GiveInnerPoint can try again after a failure.
        _HeldOnLine[0] = CreateGeometricCst(ZUK2DCstType::Middle, _ModelCurve, _Start.point, created) == S_OK;
    }
    else if (_Start.point && IsBounded())
        _ModelCurve->SetStartPoint(_Start.point);

    // An unbounded line has no ends to set. Its points are tied to it when GiveInnerPoint hands
    // them out.
    if (_End.point && IsBounded())
        _ModelCurve->SetEndPoint(_End.point);
}

HRESULT ZUKSktAssistantLine::GetModelAccess(int access, const double pos[2], const IID& iid, IUnknown** out)
{
    if (!ZUKSketcherSettings::GetSketcherSettings())
        return AssertOnPointer();
    if (!_ModelCurve)
        return E_FAIL;

    switch (access)
    {
    case LineAccess:
    case FixedDirectionAccess:
        return _ModelCurve->QueryInterface(iid, out);
    case StartAccess:
        // The start grip of a symmetric line is its middle, not an end of the curve.
        if (!IsBounded() || IsSymmetric())
            return GiveInnerPoint(1, pos, iid, out);
        return _Start.point ? _Start.point->QueryInterface(iid, out)
                            : GiveCurveEnd(*_ModelCurve, CurveEnd::Start, nullptr, iid, out);
    case EndAccess:
        if (!IsBounded())
            return GiveInnerPoint(2, pos, iid, out);
        return _End.point ? _End.point->QueryInterface(iid, out)
                          : GiveCurveEnd(*_ModelCurve, CurveEnd::End, nullptr, iid, out);
    case MirrorAccess:
        // GetTrimData runs a symmetric line from the far side to the pointer's side, so the
        // mirrored end is the curve's start.
        return GiveCurveEnd(*_ModelCurve, CurveEnd::Start, nullptr, iid, out);
    default:
        return E_FAIL;
    }
}

/// A grip point that is not an end of the model line is tied to it by a constraint.
HRESULT ZUKSktAssistantLine::GiveInnerPoint(int gp, const double pos[2], const IID& iid, IUnknown** out)
{
    GripPoint& grip = Grip(gp);
    // The point must be asked for first, because this call may create the one that the constraint
    // needs.
    const HRESULT result = grip.GiveOrMakePoint(pos, iid, out);

    bool& held = _HeldOnLine[gp - 1];
    // A bounded line gets here only for the middle of a symmetric one, hence the Middle
    // constraint.
    if (grip.point && !held)
        held =
            CreateGeometricCst(IsBounded() ? ZUK2DCstType::Middle : ZUK2DCstType::On, _ModelCurve, grip.point) == S_OK;
    return result;
}
