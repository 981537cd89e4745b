#include <ZUKSktAssistantPolygon.h>

#include "Assertions.h"
#include "constraints/parameters/ZUKSktAngleParam.h"
#include "constraints/parameters/ZUKSktLenRadParam.h"
#include "constraints/parameters/ZUKSktNbSidesPolygonParam.h"
#include "shapes/InternalCandidate.h"
#include "shapes/ShapeCommit.h"
#include "shapes/ShapeGeometry.h"

#include <ZUKDlgNotify.h>
#include <ZUKI2DProperties.h>
#include <ZUKI2DWFFactory.h>
#include <ZUKMsgCatalog.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSketchingElementToolbox.h>

#include <algorithm>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktAssistantPolygon, ZUKIGripPointGeometry);
ZUK_IMPLEMENTS(ZUKSktAssistantPolygon, ZUKISketchingElement);
ZUK_IMPLEMENTS(ZUKSktAssistantPolygon, ZUKISktComplexParamGeometry);
ZUK_IMPLEMENTS(ZUKSktAssistantPolygon, ZUKISktInternConstraintQuery);
ZUK_IMPLEMENTS(ZUKSktAssistantPolygon, ZUKISktParamListener);
ZUK_IMPLEMENTS(ZUKSktAssistantPolygon, ZUKISktSmartGeometry);

namespace
{

using Polygon = ZUKSktAssistantPolygon;

constexpr int Hexagon = 6;
/// What "NbSides" holds, without showing it, until the third grip point.
constexpr double UnchosenNbSides = 18;

/// From the x axis; exact for a vertical, and 0 for a vector of no length.
double SpokeAngle(Vec2 spoke)
{
    const double tolerance = Tolerances::GetResolution2();
    if (std::abs(spoke.x()) > tolerance)
        return AngleOf(spoke);
    return std::abs(spoke.y()) > tolerance ? std::copysign(ZUKPI / 2, spoke.y()) : 0;
}

/// How many times the angle, taken either way round, fits in a full turn.
int CountSides(double angle)
{
    constexpr double Rounding = 1e-9; // keeps a right angle from giving a triangle
    const double step = std::abs(angle);
    if (!(step > ZUK2PI / Polygon::MaxNbSides))
        return Polygon::MaxNbSides;
    return std::max(Polygon::MinNbSides, static_cast<int>(ZUK2PI / step + Rounding));
}

void NotifyUser()
{
    const ZUKUnicodeString message =
        ZUKMsgCatalog::BuildMessage("Tessavia", "Tessavia.ZUKComVYRPolygon.NbSidesState.Warning",
                                    {std::to_string(Polygon::MinNbSides), std::to_string(Polygon::MaxNbSides)});
    ZUKNew<ZUKDlgNotify>(ZUKApplicationFrame::GetFrame()->GetMainWindow(), "_NotifyUser_", ZUKDlgNotify::WarningStyle)
        ->DisplayBlocked(message, "Warning");
}

} // namespace

int ZUKSktAssistantPolygon::_DefaultNbSides = Hexagon;

ZUKSktAssistantPolygon::ZUKSktAssistantPolygon() : AssembledShape(3)
{
    InitParams();
}

// The pending polygon

HRESULT ZUKSktAssistantPolygon::GetPolygonData(double centre[2], double& radius, double& apothem, int& nbSides,
                                               ZUKRawColldouble& vertices, int& sideMiddle, int& currentGP) const
{
    if (_Center.pos)
        Store(centre, *_Center.pos);
    if (_CurrentGP == 1)
        return S_OK;

    radius = _Radius;
    apothem = _Apothem;
    nbSides = _NbSides;
    vertices = _Vertices;
    sideMiddle = _SideMiddleMode ? 1 : 0;
    currentGP = _CurrentGP;
    return S_OK;
}

HRESULT ZUKSktAssistantPolygon::GetPolygonCircleData(double centre[2], double point[2]) const
{
    if (_CurrentGP < 2)
        return E_FAIL;

    if (_Center.pos)
        Store(centre, *_Center.pos);
    if (const std::optional<Vec2>& onCircle = _CurrentGP == 3 && _RadiusPoint.pos ? _RadiusPoint.pos : _CursorPoint)
        Store(point, *onCircle);
    return S_OK;
}

HRESULT ZUKSktAssistantPolygon::Update(const double pos[2], ZUKListValZUKBaseUnknown_var*,
                                       ZUKListValZUKBaseUnknown_var*)
{
    if (_CurrentGP < 2)
        return S_OK;

    const bool followsPointer = pos && !_NbSidesFixed;
    if (followsPointer)
        _CursorPoint = Vec2(pos);
    if (_CursorPoint)
        ComputePolygonVertices(*_CursorPoint);
    if (followsPointer && _CurrentGP == 3)
    {
        if (const HRESULT result = ShowNbSides(); FAILED(result))
            return result;
    }
    return E_FAIL;
}

HRESULT ZUKSktAssistantPolygon::ShowNbSides()
{
    ZUKISktParameter* param = _ParamList.At(NbSidesParam);
    if (!param)
        return AssertOnPointer();
    const double nbSides = _NbSides;
    return param->SetValue(&nbSides, nullptr);
}

void ZUKSktAssistantPolygon::ComputePolygonVertices(Vec2 pos)
{
    const std::optional<Vec2> radiusPoint = _CurrentGP == 3 ? _RadiusPoint.pos : pos;
    if (!_Center.pos || !radiusPoint)
    {
        AssertOnPointer();
        return;
    }

    const Vec2 centre = *_Center.pos;
    const Vec2 spoke = *radiusPoint - centre;
    if (!_NbSidesFixed && _CurrentGP == 3)
        _NbSides = CountSides(spoke.GetAngleTo(pos - centre));
    else if (!_NbSidesFixed)
        _NbSides = _DefaultNbSides >= MinNbSides ? std::min(_DefaultNbSides, MaxNbSides) : Hexagon;

    const double step = ZUK2PI / _NbSides;
    const double flatness = std::cos(step / 2);
    _InitialAngle = SpokeAngle(spoke);
    const std::optional<double> typed = _RadiusFixed ? _ParamList.TypedValue(RadiusParam) : std::nullopt;
    const double reach = KeptDistance(typed, Norm(spoke));
    _Radius = _SideMiddleMode ? reach / flatness : reach;
    _Apothem = _SideMiddleMode ? reach : reach * flatness;

    const double firstAngle = _SideMiddleMode ? _InitialAngle - step / 2 : _InitialAngle;
    _Vertices.RemoveAll();
    for (int i = 0; i < _NbSides; ++i)
    {
        const Vec2 vertex = centre + _Radius * UnitVector(firstAngle + i * step);
        _Vertices.Append(vertex.x());
        _Vertices.Append(vertex.y());
    }
}

// Grip points

void ZUKSktAssistantPolygon::PrepareGripPoint()
{
    OfferAccesses();
    if (_CurrentGP == 2)
    {
        Params().As<ZUKSktLenRadParam>(RadiusParam)->SetOrigin(DataOrNull(_Center.pos));
        Params().As<ZUKSktAngleParam>(AngleParam)->SetRefOriginAndVector(DataOrNull(_Center.pos), nullptr);
    }

    auto* nbSides = Params().As<ZUKSktNbSidesPolygonParam>(NbSidesParam);
    if (_CurrentGP != 3)
        nbSides->SetValue(&UnchosenNbSides, nullptr);
    nbSides->SetMode(_CurrentGP == 3 ? ZUKSktParamMode::Free : ZUKSktParamMode::Constant);
}

HRESULT ZUKSktAssistantPolygon::Reset()
{
    _CursorPoint.reset();
    _RadiusLine.Reset();
    _RadiusFixed = _AngleFixed = _NbSidesFixed = false;
    return AssembledShape::Reset();
}

HRESULT ZUKSktAssistantPolygon::GetGripPoints(int max, int* ids, int* count)
{
    const HRESULT result = AssembledShape::GetGripPoints(max, ids, count);
    return result == S_OK && max < CountGripPoints() ? S_FALSE : result;
}

HRESULT ZUKSktAssistantPolygon::GetGPData(int gp, double pos[2], IUnknown** modelPoint, ZUKSktGripPointState* state)
{
    if (!pos || !state)
        return AssertOnPointer();
    if (gp < 0 || gp > CountGripPoints())
        return E_INVALIDARG;
    return gp == 0 ? E_FAIL : ReportGripPoint(gp, pos, modelPoint, *state);
}

// Accesses

void ZUKSktAssistantPolygon::OfferAccesses()
{
    _Accesses = {_CurrentGP}; // a grip point has the number of its point access
    if (_CurrentGP == 1 && _RadiusFixed)
        _Accesses.Append(TypedCircleAccess);
    if (_CurrentGP != 2)
        return;

    if (!_RadiusFixed)
        _Accesses.Append(CircleAccess);
    _Accesses.Append(_AngleFixed ? TypedLineAccess : RadiusLineAccess);
}

HRESULT ZUKSktAssistantPolygon::GetPointData(int access, const double pos[2], double point[2])
{
    return access >= CenterAccess && access <= SidesPointAccess ? PointAtPointer(pos, point, _Center.pos) : E_FAIL;
}

HRESULT ZUKSktAssistantPolygon::GetLineData(int access, const double pos[2], double origin[2], double dir[2])
{
    if ((access != RadiusLineAccess && access != RadiusPointAccess) || !_Center.pos)
        return E_FAIL;
    return pos ? LineToPointer(*_Center.pos, pos, origin, dir) : S_OK;
}

HRESULT ZUKSktAssistantPolygon::GetCircleData(int access, const double pos[2], double centre[2], double* radius)
{
    if (access == CircleAccess && _Center.pos)
    {
        if (!pos || IsOn(_Center.pos, Vec2(pos)))
            return S_FALSE;
        Store(centre, *_Center.pos);
        Store(radius, Distance(*_Center.pos, Vec2(pos)));
        return S_OK;
    }
    if (access != TypedCircleAccess || !_RadiusFixed)
        return E_FAIL;

    const ZUKISktParameter* param = _ParamList.At(RadiusParam);
    if (!param)
    {
        AssertFailed("Invalid List");
        return E_FAIL;
    }
    const HRESULT result = param->GetValue(radius, nullptr);
    return result == S_OK ? PointAtPointer(pos, centre) : result;
}

HRESULT ZUKSktAssistantPolygon::IsAValidPos(const double pos[2])
{
    return pos && _CurrentGP >= 2 && IsOn(_Center.pos, Vec2(pos)) ? S_FALSE : S_OK;
}

HRESULT ZUKSktAssistantPolygon::GetPossibleCst(int access, ZUKSktConstraintType type, const double pos[2],
                                               IUnknown* parent1, IUnknown* parent2, ZUKSktConstraint** out)
{
    if (!pos)
        return E_FAIL;
    if (access >= CenterAccess && access <= SidesPointAccess)
        return ZUKSketchingElementToolbox::GetCstOnPtAccess(*this, access, type, pos, parent1, parent2, out);
    if (access == RadiusLineAccess)
        return ZUKSketchingElementToolbox::GetCstOnLineAccess(*this, access, type, pos, parent1, parent2, out);
    return S_FALSE;
}

HRESULT ZUKSktAssistantPolygon::GetConstraint(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                                              ZUKSktConstraint*& cst)
{
    if (const HRESULT result = CheckInternalDetection(); result != S_OK)
        return result;
    if (_CurrentGP != 2 || !_Center.pos)
        return E_FAIL;
    return InternalSearch(*this, model, manager)
        .ProposeHorizontalOrVertical(RadiusLineAccess, *_Center.pos, InternalSearch::Reach::GridStep, cst);
}

// Parameters

void ZUKSktAssistantPolygon::InitParams()
{
    _RadiusFixed = _AngleFixed = false;
    _ParamList.Append(ZUKNew<ZUKSktLenRadParam>("Radius", "", ZUKSktLenRadKind::Radius), this);
    _ParamList.Append(ZUKNew<ZUKSktAngleParam>("Angle"), this);
    _ParamList.Append(ZUKNew<ZUKSktNbSidesPolygonParam>("NbSides"));
}

HRESULT ZUKSktAssistantPolygon::GetGPRelatedParams(int gp, ZUKISktParameter* params[2])
{
    if (!params || (gp != 2 && gp != 3))
        return S_FALSE;
    return gp == 2 ? Params().HandOver(params, RadiusParam, AngleParam) : Params().HandOver(params, NbSidesParam);
}

HRESULT ZUKSktAssistantPolygon::UpdateParamPos(const double pos[2])
{
    if (_CurrentGP == 2)
    {
        _ParamList.UpdateFromPosition(RadiusParam, pos);
        _ParamList.UpdateFromPosition(AngleParam, pos);
    }
    return S_OK;
}

HRESULT ZUKSktAssistantPolygon::GetPosFromParamValue(ZUKISktParameter*, double value, double pos[2])
{
    if (!(value >= MinNbSides && value <= MaxNbSides))
    {
        NotifyUser();
        return E_FAIL;
    }
    if (_CurrentGP != 3)
        return E_FAIL;
    if (!_Center.pos || !_RadiusPoint.pos)
        return AssertOnPointer();

    _NbSides = static_cast<int>(value);
    _NbSidesFixed = true;
    _CursorPoint = *_Center.pos + Rotated(*_RadiusPoint.pos - *_Center.pos, ZUK2PI / _NbSides);
    Store(pos, *_CursorPoint);
    return ShowNbSides(); // it still holds the number as it was typed
}

HRESULT ZUKSktAssistantPolygon::SetValue(ZUKISktParameter* param, const double*, const ZUKISktParameter::Status* state)
{
    if (!param || !state)
        return AssertOnPointer();
    const bool isRadius = ZUKSysDynamicCast<ZUKSktLenRadParam>(param) != nullptr;
    if (!isRadius && !ZUKSysDynamicCast<ZUKSktAngleParam>(param))
        return S_OK;

    const bool typed = *state == ZUKISktParameter::Status::Typed;
    if (std::exchange(isRadius ? _RadiusFixed : _AngleFixed, typed) == typed || _CurrentGP != 2)
        return S_OK;
    if (!typed)
        OfferAccesses();
    else if (!_Accesses.Locate(TypedCircleAccess))
        _Accesses.Append(TypedCircleAccess);
    return S_OK;
}

// Commit

HRESULT ZUKSktAssistantPolygon::GetCircleGPModelAccess(ZUKI2DPoint_var& centre, ZUKI2DPoint_var& radiusPoint)
{
    HRESULT result = E_FAIL;
    for (GripPoint* grip : {&_Center, &_RadiusPoint})
    {
        if (!grip->point && grip->pos)
            result = CreateGripPoint(grip->pos->data(), grip->point.Out());
    }
    centre = ZUKQuery<ZUKI2DPoint>(_Center.point);
    radiusPoint = ZUKQuery<ZUKI2DPoint>(_RadiusPoint.point);
    return result;
}

HRESULT ZUKSktAssistantPolygon::ValidateData(ZUKListValZUKBaseUnknown_var* created)
{
    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    if (!settings || !created)
        return AssertOnPointer();
    const auto factory = AskActiveSketch<ZUKI2DWFFactory>();
    if (!factory)
        return factory.result;
    if (!_Center.pos || !_RadiusPoint.pos)
        return E_FAIL;

    _RadiusLine = factory->CreateLine(_Center.pos->data(), _RadiusPoint.pos->data());
    if (!_RadiusLine)
        return E_FAIL;
    _RadiusLine->SetStartPoint(_Center.point);
    _RadiusLine->SetEndPoint(_RadiusPoint.point);
    if (const auto properties = ZUKQuery<ZUKI2DProperties>(_RadiusLine))
        properties->SetEltType(ZUK2DEltType::Construction);

    if (ZUKISktParameter* angle = _ParamList.At(AngleParam); angle && settings->GetCreateDimensionalCst())
        angle->SetElement(_RadiusLine);
    ZUKAppendComponent(created, _RadiusLine);
    return S_OK;
}

HRESULT ZUKSktAssistantPolygon::GetModelAccess(int access, const double[2], const IID& iid, IUnknown** out)
{
    if (access >= CenterAccess && access <= SidesPointAccess && Grip(access).point)
        return Grip(access).point->QueryInterface(iid, out);
    return access == RadiusLineAccess && _RadiusLine ? _RadiusLine->QueryInterface(iid, out) : E_FAIL;
}

HRESULT ZUKSktAssistantPolygon::CreateModelConstraint(const ZUKSktConstraint& cst,
                                                      ZUKListValZUKBaseUnknown_var* created)
{
    return _Center.pos ? CreateHorizontalOrVertical(*_Center.pos, cst, created) : AssertOnPointer();
}
