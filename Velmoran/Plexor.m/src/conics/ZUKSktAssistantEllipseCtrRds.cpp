/*
 * Builds an ellipse live from its centre, the end of its major axis and a third point that it
 * passes through. CreateCurve makes the curve, and ChangeCurve reshapes it as the pointer moves;
 * in both, a typed minor radius goes before a derived one. Once the axis is placed,
 * ComputeMinorRadius turns the pointer into the minor radius, for the shape, the ellipse access
 * and the validity check alike. ReadForm reads the present shape back from the curve, and the foci
 * are derived from that.
 */
#include <ZUKSktAssistantEllipseCtrRds.h>

#include "constraints/parameters/ZUKSktRadEllipseParam.h"
#include "shapes/ShapeCommit.h"
#include "shapes/ShapeGeometry.h"
#include "shapes/ShapeParameters.h"

#include "Assertions.h"

#include <ZUKI2DEllipse.h>
#include <ZUKI2DWFFactory.h>
#include <ZUKLog.h>
#include <ZUKSketcherSettings.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktAssistantEllipseCtrRds, ZUKIGripPointGeometry);
ZUK_IMPLEMENTS(ZUKSktAssistantEllipseCtrRds, ZUKISketchingElement);
ZUK_IMPLEMENTS(ZUKSktAssistantEllipseCtrRds, ZUKISktCstStaticQuery);
ZUK_IMPLEMENTS(ZUKSktAssistantEllipseCtrRds, ZUKISktSmartGeometry);

namespace
{

/// Minor over major radius, while nothing gives the minor one.
constexpr double ProvisionalRatio = 0.5;

} // namespace

ZUKSktAssistantEllipseCtrRds::ZUKSktAssistantEllipseCtrRds() : LiveCurveShape(3, 3)
{
    InitParams();
}

HRESULT ZUKSktAssistantEllipseCtrRds::GetAssistantEllipseData(double centre[2], double majorEnd[2], double minorEnd[2],
                                                              double focus1[2], double focus2[2],
                                                              int* minorLonger) const
{
    const std::optional<Form> form = ReadForm();
    if (!form)
        return E_FAIL;
    const Vec2 minorAxis = form->ratio * Perpendicular(form->axis);
    const double major = Norm(form->axis);
    const double minor = Norm(minorAxis);
    if (!(major > Tolerances::GetMinRadius() && minor > Tolerances::GetMinRadius()))
        return E_FAIL;

    // Nearly equal radii count as a circle with both foci in the centre; otherwise rounding would
    // choose the axis they lie on.
    const bool isRound = std::abs(major - minor) <= Tolerances::GetEpsgWithScale();
    // The minor axis can be the longer one. With a major radius of 3 and a minor one of 5, the
    // focal distance is sqrt(|9 - 25|) = 4, the foci lie on the minor axis and minorLonger is 1.
    const bool isMinorLonger = !isRound && minor > major;
    const double focalDistance = isRound ? 0 : std::sqrt(std::abs(Square(major) - Square(minor)));
    const Vec2 toFocus = focalDistance * Normalized(isMinorLonger ? minorAxis : form->axis);

    Store(centre, form->centre);
    Store(majorEnd, form->centre + form->axis);
    Store(minorEnd, form->centre + minorAxis);
    Store(focus1, form->centre + toFocus);
    Store(focus2, form->centre - toFocus);
    Store(minorLonger, isMinorLonger ? 1 : 0);
    // S_FALSE marks a minor radius that is still provisional.
    return KnowsMinorRadius() ? S_OK : S_FALSE;
}

std::optional<ZUKSktAssistantEllipseCtrRds::Form> ZUKSktAssistantEllipseCtrRds::ReadForm() const
{
    const auto ellipse = ZUKQuery<ZUKI2DEllipse>(_Curve);
    Form form;
    if (!ellipse || ellipse->GetEllipseData(form.centre.data(), form.axis.data(), &form.ratio) != S_OK)
        return std::nullopt;
    return form;
}

HRESULT ZUKSktAssistantEllipseCtrRds::GetCurrentGP(int* gp)
{
    return gp ? LiveCurveShape::GetCurrentGP(gp) : AssertOnPointer(NullArgumentMessage());
}

// Parameters

void ZUKSktAssistantEllipseCtrRds::InitParams()
{
    // The order must match MajorRadiusParam, MinorRadiusParam and AngleParam, by which the list is
    // read.
    _ParamList.Append(ZUKNew<ZUKSktRadEllipseParam>("MajorRadius", ZUKSktRadEllipseKind::Major));
    _ParamList.Append(ZUKNew<ZUKSktRadEllipseParam>("MinorRadius", ZUKSktRadEllipseKind::Minor));
    _ParamList.Append(ZUKNew<ZUKSktAngleParam>("Angle"));
}

void ZUKSktAssistantEllipseCtrRds::PrepareGripPoint(int gp)
{
    // Radii and angle are measured from the centre, so nothing can be prepared before it is
    // placed.
    if (gp == 1 || !_Center.pos)
        return;

    const double* centre = _Center.pos->data();
    Params().As<ZUKSktRadEllipseParam>(gp == 2 ? MajorRadiusParam : MinorRadiusParam)->SetOrigin(centre);
    if (gp == 2)
        Params().As<ZUKSktAngleParam>(AngleParam)->SetRefOriginAndVector(centre, nullptr);
}

HRESULT ZUKSktAssistantEllipseCtrRds::GetGPRelatedParams(int gp, ZUKISktParameter* params[2])
{
    if (!params || (gp != 2 && gp != 3))
        return S_FALSE;
    return gp == 2 ? Params().HandOver(params, MajorRadiusParam, AngleParam)
                   : Params().HandOver(params, MinorRadiusParam);
}

HRESULT ZUKSktAssistantEllipseCtrRds::UpdateParamPos(const double pos[2])
{
    if (_CurrentGP == 2)
    {
        _ParamList.UpdateFromPosition(MajorRadiusParam, pos);
        _ParamList.UpdateFromPosition(AngleParam, pos);
    }
    else if (_CurrentGP == 3)
        _ParamList.UpdateFromPosition(MinorRadiusParam, pos);
    return S_OK;
}

bool ZUKSktAssistantEllipseCtrRds::KnowsMinorRadius() const
{
    // At the third grip point the pointer can give the radius; at the second, a typed value must.
    // The foci are offered on the same condition.
    return _CurrentGP == 3 || (_CurrentGP == 2 && _ParamList.TypedValue(MinorRadiusParam));
}

std::optional<double> ZUKSktAssistantEllipseCtrRds::ComputeMinorRadius(Vec2 pos) const
{
    // Centre and axis end must both be placed before the call. If they coincide, there is no axis
    // to measure along.
    const std::optional<Vec2> axis = DirectionBetween(*_Center.pos, *_MajorPoint.pos);
    if (!axis)
    {
        ZUKSysLogAbend("ZUKSktAssistantEllipseCtrRds::ComputeMinorRadius - Division par zero.\n");
        return std::nullopt;
    }

    // Solves x²/a² + y²/b² = 1 for b², with x along the major axis and y across it. For a = 5 and
    // a pointer at x = 3, y = 2, room is 25 - 9 = 16 and minor2 is 4 * 25 / 16 = 6.25, a radius of
    // 2.5.
    const double major2 = Distance2(*_Center.pos, *_MajorPoint.pos);
    const Vec2 spoke = pos - *_Center.pos;
    const double room = major2 - Square(Dot(*axis, spoke));
    // A pointer level with the end of the axis or beyond it fits no such ellipse: for a = 5, x = 5
    // leaves a room of 0.
    if (!(room >= Tolerances::GetResolution2()))
        return std::nullopt;

    const double minor2 = Square(Cross(*axis, spoke)) * major2 / room;
    // A pointer on the axis itself would flatten the ellipse to a radius of 0.
    return minor2 > Tolerances::GetResolution2() ? std::optional(std::sqrt(minor2)) : std::nullopt;
}

// Accesses

HRESULT ZUKSktAssistantEllipseCtrRds::GetPointData(int access, const double pos[2], double point[2])
{
    if (access == PointAccess)
        return PointAtPointer(pos, point, _Center.pos);
    if ((access != FirstFocusAccess && access != SecondFocusAccess) || !KnowsMinorRadius() || !_Curve)
        return E_FAIL;
    if (!pos)
        return S_FALSE;

    const std::optional<Vec2> focus = GetFocusEllipse(Vec2(pos));
    if (!focus)
        return E_FAIL;
    // The foci mirror each other in the centre: centre (1, 0) and first focus (4, 0) put the
    // second at (-2, 0).
    Store(point, access == FirstFocusAccess ? *focus : 2 * *_Center.pos - *focus);
    return S_OK;
}

HRESULT ZUKSktAssistantEllipseCtrRds::GetEllipseData(int access, const double pos[2], double centre[2], double* angle,
                                                     double* minor, double* major)
{
    if (!IsCurve(access))
        return E_FAIL;
    if (!pos)
        return S_FALSE;
    const std::optional<double> minorRadius = ComputeMinorRadius(Vec2(pos));
    if (!minorRadius)
        return E_FAIL;

    const Vec2 axis = *_MajorPoint.pos - *_Center.pos;
    Store(centre, *_Center.pos);
    Store(angle, AngleBetween({1, 0}, axis));
    Store(minor, *minorRadius);
    Store(major, Norm(axis));
    return S_OK;
}

HRESULT ZUKSktAssistantEllipseCtrRds::IsAValidPos(const double pos[2])
{
    if (!pos || _CurrentGP < 2)
        return S_OK;
    if (IsCurve(CurveAccess))
        return ComputeMinorRadius(Vec2(pos)) ? S_OK : S_FALSE;
    // While the axis is open, the pointer must keep off the centre, where the axis would have no
    // direction.
    return IsOn(_Center.pos, Vec2(pos)) ? S_FALSE : S_OK;
}

HRESULT ZUKSktAssistantEllipseCtrRds::IsValidParent(IUnknown* element)
{
    // The end of the major axis may be aligned with the centre.
    const bool isOwn = ZUKComCmp(element, _Curve) || (_CurrentGP != 2 && ZUKComCmp(element, _Center.point));
    return isOwn ? S_FALSE : S_OK;
}

HRESULT ZUKSktAssistantEllipseCtrRds::GetAccessesSubset(ZUKRawCollint& accesses) const
{
    if (!IsAxis(AxisAccess))
        return S_FALSE;

    accesses.Append(AxisAccess);
    return S_OK;
}

// Life of the curve

HRESULT ZUKSktAssistantEllipseCtrRds::CreateCurve(const double pos[2])
{
    const std::optional<double> typedMajor = _ParamList.TypedValue(MajorRadiusParam);
    const std::optional<double> typedMinor = _ParamList.TypedValue(MinorRadiusParam);
    const std::optional<double> typedAngle = _ParamList.TypedValue(AngleParam);
    // Without a pointer, the three typed values have to fix the whole ellipse.
    if (!pos && !(typedMajor && typedMinor && typedAngle))
        return E_FAIL;
    const auto factory = AskActiveSketch<ZUKI2DWFFactory>();
    if (!factory)
        return factory.result;

    const Vec2 axis = pos ? Vec2(pos) - *_Center.pos : *typedMajor * UnitVector(*typedAngle);
    const double major = typedMajor.value_or(Norm(axis));
    // With no typed minor radius, a major radius of 10 starts with a minor one of 5.
    _Curve =
        factory->CreateEllipse(_Center.pos->data(), axis.data(), major, typedMinor.value_or(ProvisionalRatio * major));

    if (const auto ellipse = ZUKQuery<ZUKI2DEllipse>(_Curve); ellipse && _Center.point)
    {
        ellipse->SetCenterPoint(_Center.point);
        _ParamList.SetSupport(ellipse);
    }
    return S_OK;
}

HRESULT ZUKSktAssistantEllipseCtrRds::ChangeCurve(Vec2 pos, ZUKListValZUKBaseUnknown_var*)
{
    const auto ellipse = ZUKQuery<ZUKI2DEllipse>(_Curve);
    if (!ellipse)
        return AssertOnHandle();

    Vec2 axis;
    double major = 0;
    std::optional<double> minor;
    // At the second grip point the axis moves and the minor radius follows at the provisional
    // ratio. Later the axis stays, and the pointer gives the minor radius.
    if (_CurrentGP == 2)
    {
        const std::optional<double> typedMajor = _ParamList.TypedValue(MajorRadiusParam);
        const std::optional<Vec2> typedAxis = TypedDirection(_ParamList, AngleParam);
        // A typed angle takes effect here together with a typed major radius; if either is
        // missing, the axis runs to the pointer.
        axis = typedMajor && typedAxis ? *typedMajor * *typedAxis : pos - *_Center.pos;
        major = typedMajor.value_or(Norm(axis));
        minor = ProvisionalRatio * major;
    }
    else if (IsCurve(CurveAccess))
    {
        axis = *_MajorPoint.pos - *_Center.pos;
        major = Norm(axis);
        minor = ComputeMinorRadius(pos);
    }
    // Without a radius for this pointer the ellipse keeps its last shape. The test of major also
    // protects the division below.
    if (!minor || !(major > 0))
        return S_OK;

    // A typed minor radius of 4 over a major one of 10 gives 0.4, whatever radius the pointer
    // gave.
    const double ratio = _ParamList.TypedValue(MinorRadiusParam).value_or(*minor) / major;
    ellipse->SetEllipseData(_Center.pos->data(), axis.data(), ratio);
    return Params().At(MinorRadiusParam)->GetStatus() == ZUKISktParameter::Status::Undefined ? S_FALSE : S_OK;
}

HRESULT ZUKSktAssistantEllipseCtrRds::ValidateData(ZUKListValZUKBaseUnknown_var*)
{
    // The second and third grip points are held only if the sketcher settings can be had.
    return ZUKSketcherSettings::GetSketcherSettings() ? HoldGripPoints({2, 3}) : AssertOnPointer();
}
