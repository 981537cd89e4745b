#include <ZUKSktAssistantHyperbolaFocus.h>

#include "constraints/parameters/ZUKSktExcentricityParam.h"
#include "constraints/queries/CandidateRequest.h"
#include "shapes/ShapeCommit.h"
#include "shapes/ShapeGeometry.h"

#include <ZUKI2DHyperbola.h>
#include <ZUKI2DWFFactory.h>
#include <ZUKLog.h>
#include <ZUKSketcherSettings.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktAssistantHyperbolaFocus, ZUKIGripPointGeometry);
ZUK_IMPLEMENTS(ZUKSktAssistantHyperbolaFocus, ZUKISketchingElement);
ZUK_IMPLEMENTS(ZUKSktAssistantHyperbolaFocus, ZUKISktSmartGeometry);

namespace
{

using Status = ZUKISktParameter::Status;

constexpr int CenterGP = 2;
constexpr int ApexGP = 3;
constexpr int ExcentricityParam = 1;

/// Until its ends are placed, the arc runs this far each way in the curve's parameter.
constexpr double FirstArcLimit = 8.0;

struct SemiAxes
{
    double a;
    double b;
};

/// None for an excentricity that is not a hyperbola's; one of zero also writes the complaint to the abend log.
std::optional<SemiAxes> SemiAxesOf(Vec2 centreToFocus, double excentricity, const char* complaint)
{
    if (std::abs(excentricity) <= Tolerances::GetResolution())
        ZUKSysLogAbend("%s", complaint);
    if (!(excentricity > 1))
        return std::nullopt;

    const double a = Norm(centreToFocus) / excentricity;
    return SemiAxes{a, a * std::sqrt(Square(excentricity) - 1)};
}

/// Strictly, in each coordinate in which the two differ.
bool LiesBetween(Vec2 point, Vec2 from, Vec2 to)
{
    bool differ = false;
    for (const int axis : {0, 1})
    {
        const double span = to[axis] - from[axis];
        if (std::abs(span) <= Tolerances::GetResolution2())
            continue;

        const double share = (point[axis] - from[axis]) / span;
        if (!(share > 0 && share < 1))
            return false;
        differ = true;
    }
    return differ;
}

} // namespace

ZUKSktAssistantHyperbolaFocus::ZUKSktAssistantHyperbolaFocus() : OpenConicShape(ApexGP)
{
    InitParams();
}

HRESULT ZUKSktAssistantHyperbolaFocus::GetAssistantHyperbolaData(double focus[2], double centre[2],
                                                                 double* excentricity) const
{
    if (!focus)
        return AssertOnPointer(NullArgumentMessage());
    const auto hyperbola = ZUKQuery<ZUKI2DHyperbola>(_Curve);
    if (!_Focus.pos || !hyperbola)
        return S_FALSE;

    Store(focus, *_Focus.pos);
    Store(excentricity, _Excentricity);
    return hyperbola->GetHyperbolaData(centre, nullptr, nullptr, nullptr);
}

HRESULT ZUKSktAssistantHyperbolaFocus::GetCurrentGP(int* gp)
{
    return gp ? LiveCurveShape::GetCurrentGP(gp) : AssertOnPointer(NullArgumentMessage());
}

// The excentricity

void ZUKSktAssistantHyperbolaFocus::InitParams()
{
    const auto excentricity =
        ZUKNew<ZUKSktExcentricityParam>("Excentricity", ZUKSktExcentricityParam::Curve::Hyperbola);
    _ParamList.Append(excentricity);
    _ParamList.At(ExcentricityParam)->Assign(_Excentricity, Status::Computed);
    OpenConicShape::InitParams();
}

void ZUKSktAssistantHyperbolaFocus::PrepareGripPoint(int gp)
{
    OpenConicShape::PrepareGripPoint(gp);
    if (gp != ApexGP)
        return;

    auto& excentricity = *Params().As<ZUKSktExcentricityParam>(ExcentricityParam);
    if (_Focus.pos && _Center.pos)
        excentricity.SetFocusPoints(_Focus.pos->data(), _Center.pos->data());
    if (_Curve)
        excentricity.SetElement(_Curve);
}

HRESULT ZUKSktAssistantHyperbolaFocus::GetGPRelatedParams(int gp, ZUKISktParameter* params[2])
{
    return gp == ApexGP ? Params().HandOver(params, ExcentricityParam) : OpenConicShape::GetGPRelatedParams(gp, params);
}

HRESULT ZUKSktAssistantHyperbolaFocus::UpdateParamPos(const double pos[2])
{
    return _CurrentGP == ApexGP ? _ParamList.UpdateFromPosition(ExcentricityParam, pos) : S_FALSE;
}

double ZUKSktAssistantHyperbolaFocus::ReadExcentricity() const
{
    const ZUKISktParameter* param = _ParamList.At(ExcentricityParam);
    double value = 0;
    return param && param->GetValue(&value, nullptr) == S_OK ? value : _Excentricity;
}

std::optional<double> ZUKSktAssistantHyperbolaFocus::ComputeExcentricity(Vec2 apex) const
{
    if (!_Focus.pos || !_Center.pos || Coincide(*_Center.pos, apex))
        return std::nullopt;
    return Distance(*_Center.pos, *_Focus.pos) / Distance(*_Center.pos, apex);
}

// Accesses

HRESULT ZUKSktAssistantHyperbolaFocus::GetPointData(int access, const double pos[2], double point[2])
{
    if (access != PointAccess)
        return E_FAIL;
    if (_CurrentGP == CenterGP && pos && IsOn(_Center.pos, Vec2(pos)))
        return S_FALSE;
    if (_CurrentGP == CenterGP || _CurrentGP == ApexGP)
        return PointAtPointer(pos, point, _Focus.pos);
    return PointAtPointer(pos, point, _CurrentGP == SecondEndGP() ? _FirstEnd.pos : std::nullopt);
}

HRESULT ZUKSktAssistantHyperbolaFocus::GetHyperbolaData(int access, const double pos[2], double centre[2],
                                                        double* angle, double* a, double* b)
{
    if (!IsCurve(access) || !pos)
        return E_FAIL;
    const std::optional<Vec2> axis = DirectionBetween(*_Center.pos, *_Focus.pos);
    if (!axis)
        return S_FALSE;

    const double toFocus = Distance(*_Center.pos, *_Focus.pos);
    const double toApex = Dot(Vec2(pos) - *_Center.pos, *axis);
    if (!(toApex >= Tolerances::GetResolution() && toApex <= toFocus - Tolerances::GetResolution()))
        return S_FALSE;

    Store(centre, *_Center.pos);
    Store(angle, AngleBetween({1, 0}, *axis));
    Store(a, toApex);
    Store(b, std::sqrt(Square(toFocus) - Square(toApex)));
    return S_OK;
}

HRESULT ZUKSktAssistantHyperbolaFocus::IsAValidPos(const double pos[2])
{
    const HRESULT result = GetPointData(PointAccess, pos, nullptr);
    if (result != S_OK || !pos || !IsCurve(CurveAccess))
        return result;

    const std::optional<double> excentricity = ComputeExcentricity(Vec2(pos));
    const bool isApex = excentricity && *excentricity > 1 && *excentricity < Tolerances::GetInfinite() &&
                        LiesBetween(Vec2(pos), *_Center.pos, *_Focus.pos);
    return isApex ? S_OK : S_FALSE;
}

HRESULT ZUKSktAssistantHyperbolaFocus::BuildTangency(const CandidateRequest& request)
{
    return request.HandTo(ZUKSketchingElementToolbox::GetCstOnHyperbolaAccess);
}

// Life of the curve

HRESULT ZUKSktAssistantHyperbolaFocus::CreateCurve(const double pos[2])
{
    if (!pos || IsOn(_Focus.pos, Vec2(pos)))
        return E_FAIL;
    const auto factory = AskActiveSketch<ZUKI2DWFFactory>();
    if (!factory)
        return factory.result;

    const Vec2 axis = *_Focus.pos - Vec2(pos);
    const double excentricity = ReadExcentricity();
    if (const std::optional<SemiAxes> axes = SemiAxesOf(
            axis, excentricity, "ZUKSktAssistantHyperbolaFocus::Update - Division by 0, _Excentricity = 0. \n"))
    {
        _Curve = factory->CreateHyperbola(pos, axis.data(), axes->a, axes->b, -FirstArcLimit, FirstArcLimit);
        _Excentricity = excentricity;
    }
    return S_OK;
}

HRESULT ZUKSktAssistantHyperbolaFocus::ChangeCurve(Vec2 pos, ZUKListValZUKBaseUnknown_var* modified)
{
    if (_CurrentGP == CenterGP)
        UpdateHyperbola(pos, ReadExcentricity());
    else if (_CurrentGP == ApexGP)
    {
        if (const std::optional<double> excentricity = ComputeExcentricity(pos))
            UpdateHyperbola(*_Center.pos, *excentricity);
    }
    else if (IsEnd(_CurrentGP))
    {
        // The excentricity may still be typed while the ends are placed.
        if (const double excentricity = ReadExcentricity(); _Center.pos && excentricity != _Excentricity)
            UpdateHyperbola(*_Center.pos, excentricity);
        MoveEnd(pos, modified);
    }
    return S_OK;
}

void ZUKSktAssistantHyperbolaFocus::UpdateHyperbola(Vec2 centre, double excentricity)
{
    const auto hyperbola = ZUKQuery<ZUKI2DHyperbola>(_Curve);
    const Vec2 axis = *_Focus.pos - centre;
    const std::optional<SemiAxes> axes = SemiAxesOf(
        axis, excentricity, "ZUKSktAssistantHyperbolaFocus::UpdateHyperbola - Division by 0, iExcentricity=0.\n");
    if (hyperbola && axes && hyperbola->SetHyperbolaData(centre.data(), axis.data(), axes->a, axes->b) == S_OK)
        _Excentricity = excentricity;
}

HRESULT ZUKSktAssistantHyperbolaFocus::SetGripPointData(IUnknown** modelPoint, const double pos[2])
{
    const HRESULT result = OpenConicShape::SetGripPointData(modelPoint, pos);
    if (result != S_OK || _CurrentGP != ApexGP || _ParamList.TypedValue(ExcentricityParam))
        return result;

    const std::optional<double> excentricity = ComputeExcentricity(*_Apex.pos);
    return excentricity ? Params().At(ExcentricityParam)->Assign(*excentricity, Status::Fixed) : S_OK;
}

HRESULT ZUKSktAssistantHyperbolaFocus::ValidateData(ZUKListValZUKBaseUnknown_var* created)
{
    if (!ZUKSketcherSettings::GetSketcherSettings())
        return AssertOnPointer("Settings are null");
    return OpenConicShape::ValidateData(created);
}
