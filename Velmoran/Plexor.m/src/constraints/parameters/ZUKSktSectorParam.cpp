/*
 * Holds the signed angle that an arc sweeps from its start direction, and converts it to and from
 * the position of the arc's end. SetSectorData must supply the centre and start direction first.
 * Without a radius the end slides on a ray, and with one it lies on a circle. A pointer move
 * measures the angle, a typed value places the end, and CreateModelConstraint finally dimensions
 * the angle between two construction lines.
 */
#include "constraints/parameters/ZUKSktSectorParam.h"

#include "Assertions.h"
#include "SketchConstraints.h"
#include "constraints/queries/ElementGeometry.h"

#include <ZUKI2DCircle.h>
#include <ZUKI2DConstraintFactory.h>
#include <ZUKI2DProperties.h>
#include <ZUKI2DWFFactory.h>
#include <ZUKLog.h>
#include <ZUKSketchDataToolbox.h>
#include <ZUKSketcherSettings.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktSectorParam, ZUKISktParameter);

namespace
{

/// The construction lines from the centre of an arc to its start and to its end.
using Spokes = std::array<ZUKI2DCurve_var, 2>;

// Ties the lines to the arc's own centre and end points. If the arc yields no centre or no curve,
// the lines stay as they were created.
void BindSpokes(const Spokes& spokes, IUnknown* arc)
{
    const auto circle = ZUKQuery<ZUKI2DCircle>(arc);
    const auto curve = ZUKQuery<ZUKI2DCurve>(arc);
    const auto centre = circle ? circle->GetCenterPoint(true) : nullptr;
    if (!centre || !curve)
        return;
    for (const ZUKI2DCurve_var& spoke : spokes)
    {
        if (!spoke)
            continue;
        if (const auto properties = ZUKQuery<ZUKI2DProperties>(spoke))
            properties->SetEltType(ZUK2DEltType::Construction);
        spoke->SetStartPoint(centre);
        // The order in the array matters: the first line goes to the arc's start, the other to its
        // end.
        spoke->SetEndPoint(spoke == spokes[0] ? curve->MakeStartPoint() : curve->MakeEndPoint());
    }
}

} // namespace

ZUKSktSectorParam::ZUKSktSectorParam(ZUKString name) : ZUKSktBasicParameter(std::move(name)) {}

void ZUKSktSectorParam::SetSectorData(const double centre[2], const double startDir[2], const double* radius)
{
    if (centre)
        _Centre = Vec2(centre);
    if (startDir)
        _StartDir = Vec2(startDir);
    // Unlike the other two arguments, a null radius clears the stored one, which switches the
    // locus from the circle to the ray.
    _Radius = radius ? std::optional(*radius) : std::nullopt;
}

void ZUKSktSectorParam::SetMaxValue(double max)
{
    const bool valid = max > Tolerances::GetAngle() && max + Tolerances::GetAngle() < ZUK2PI;
    if (!valid)
        ZUKSysLogAbend(">> BAD INPUT ARG ERROR in ZUKSktSectorParam::SetMaxValue, invalid max angle value.\n");
    // 0 stands for no limit, as ExceedsMax tests only a positive maximum.
    _Max = valid ? max : 0;
}

void ZUKSktSectorParam::InvertValue()
{
    // The end stays in place while the arc goes round the other way: pi/2 becomes -3pi/2, and a
    // second call restores it. A typed value is left alone.
    if (_State != Status::Typed)
        _Value += IsPositive() ? -ZUK2PI : ZUK2PI;
}

HRESULT ZUKSktSectorParam::SetValue(const double* value, const Status* state)
{
    if (!value)
        return state ? ZUKSktBasicParameter::SetValue(nullptr, state) : E_FAIL;
    if (!(std::abs(*value) < Tolerances::GetInfinite()))
        return E_FAIL;
    // fmod keeps the sign, so -5pi/2 becomes -pi/2, and a full turn becomes 0.
    const double sector = std::fmod(*value, ZUK2PI);
    if (ExceedsMax(sector))
        return S_FALSE;

    // This has to be worked out before the base call, which overwrites the state. Only the change
    // from Computed to Typed moves the end here.
    const bool placesEnd = state && *state == Status::Typed && _State == Status::Computed && _Radius;
    if (placesEnd && !HasFrame())
        return AssertOnPointer();
    const HRESULT result = ZUKSktBasicParameter::SetValue(&sector, state);
    // The end is placed after the value is stored, because PlaceAtArcEnd reads it. A constant
    // parameter answers S_FALSE, which counts as success, and the end then follows the value it
    // kept.
    if (placesEnd && SUCCEEDED(result))
        PlaceAtArcEnd();
    return result;
}

HRESULT ZUKSktSectorParam::UpdateFromPosition(const double pos[2])
{
    if (!pos)
        return AssertOnPointer();
    if (_State == Status::Typed || !HasFrame())
        return S_FALSE;
    _State = Status::Computed;
    const double angle = AngleBetween(*_StartDir, Vec2(pos) - *_Centre);
    // The pointer alone cannot tell which way round the arc goes, so the sense of the current
    // value is kept: at an angle of pi/2 a negative sector becomes -3pi/2.
    const double sector = IsPositive() ? angle : angle - ZUK2PI;
    return ExceedsMax(sector) ? S_FALSE : SetComputed(sector);
}

HRESULT ZUKSktSectorParam::UpdatePosition(const ZUKMathPoint2D& pointer)
{
    return IsLocked() == S_OK && IsDriving() && _Radius ? PlaceAtArcEnd()
                                                        : ZUKSktBasicParameter::UpdatePosition(pointer);
}

HRESULT ZUKSktSectorParam::GetLineData(double point[2], double vector[2]) const
{
    if (!SlidesOnRay())
        return E_FAIL;
    Store(point, *_Centre);
    Store(vector, Rotated(*_StartDir, _Value));
    return S_OK;
}

HRESULT ZUKSktSectorParam::GetCircleData(double centre[2], double* radius) const
{
    if (_State != Status::Computed || !_Centre || !_Radius)
        return E_FAIL;
    Store(centre, *_Centre);
    Store(radius, *_Radius);
    return S_OK;
}

HRESULT ZUKSktSectorParam::GetLimits(double range[2]) const
{
    if (!SlidesOnRay())
        return E_FAIL;
    // Starting at 0 keeps the end from sliding through the centre to the opposite side.
    Store(range, Vec2(0, 2 * Tolerances::GetInfinite()));
    return S_OK;
}

HRESULT ZUKSktSectorParam::CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created)
{
    if (const HRESULT wanted = IsDimensionWanted(); wanted != S_OK)
        return wanted;
    // The settings need no null check, since IsDimensionWanted gives S_OK only when they exist.
    if (!ZUKSketcherSettings::GetSketcherSettings()->IsCstTypeAllowed(ZUK2DCstType::Angle))
        return E_FAIL;
    const auto wireframe = ZUKAsk<ZUKI2DWFFactory>(ZUKSketchDataToolbox::GetSketchOnGeometry, _Support);
    if (!wireframe)
        return wireframe.result;
    const auto factory = GetConstraintFactory();
    if (!factory)
        return factory.result;
    // The arc is read before any line is created, so a failure up to here adds nothing to the
    // sketch.
    const auto circle = ReadCircle(_Support);
    const auto ends = ReadEnds(_Support);
    if (!circle || !ends)
        return circle ? ends.result : circle.result;

    const Spokes spokes = {wireframe->CreateLine(circle->centre.data(), ends->start.data()),
                           wireframe->CreateLine(circle->centre.data(), ends->end.data())};
    const HRESULT result = CreateSketchConstraint(ZUK2DCstType::Angle, spokes[0], spokes[1], factory, created);
    // The lines are bound and listed even if the dimension failed, so the caller learns of them in
    // either case.
    BindSpokes(spokes, _Support);
    for (const ZUKI2DCurve_var& spoke : spokes)
        ZUKAppendComponent(created, spoke);
    return result;
}

bool ZUKSktSectorParam::SlidesOnRay() const
{
    return IsDriving() && HasFrame() && !_Radius;
}

bool ZUKSktSectorParam::ExceedsMax(double sector) const
{
    // The limit applies to the size of the angle in both senses: with a maximum of pi, -3pi/2 is
    // too much.
    return _Max > 0 && std::abs(sector) > _Max;
}

// With the centre at (0, 0), start direction (1, 0), radius 2 and a value of pi, the end goes to
// (-2, 0).
HRESULT ZUKSktSectorParam::PlaceAtArcEnd()
{
    return HasFrame() && _Radius ? MoveTo(*_Centre + *_Radius * Rotated(*_StartDir, _Value)) : E_FAIL;
}
