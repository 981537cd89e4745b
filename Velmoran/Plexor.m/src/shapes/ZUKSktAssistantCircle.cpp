/*
 * Lets the user sketch a circle or an arc from a centre, a second point that gives the radius or
 * the arc's start, and, for an arc, an end. ActivateGripPoint makes one grip current, hands the
 * known points to the parameters as references and puts the fitting accesses on offer. From then
 * on the data methods turn a pointer position into points, circles and arc limits, mixing in what
 * was typed. _CurrentGP and _RadiusLocked steer nearly all of these answers, so a change to either
 * has to be followed by a fresh OfferAccesses where the offer depends on it.
 */
#include <ZUKSktAssistantCircle.h>

#include "constraints/parameters/ZUKSktLenRadParam.h"
#include "constraints/parameters/ZUKSktSectorParam.h"
#include "shapes/ShapeGeometry.h"
#include "shapes/ShapeParameters.h"

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktAssistantCircle, ZUKI2DProperties);
ZUK_IMPLEMENTS(ZUKSktAssistantCircle, ZUKIGripPointGeometry);
ZUK_IMPLEMENTS(ZUKSktAssistantCircle, ZUKISketchingElement);
ZUK_IMPLEMENTS(ZUKSktAssistantCircle, ZUKISktCstStaticQuery);
ZUK_IMPLEMENTS(ZUKSktAssistantCircle, ZUKISktEquivalentDMGeometry2D);
ZUK_IMPLEMENTS(ZUKSktAssistantCircle, ZUKISktInternConstraintQuery);
ZUK_IMPLEMENTS(ZUKSktAssistantCircle, ZUKISktParamListener);
ZUK_IMPLEMENTS(ZUKSktAssistantCircle, ZUKISktSmartGeometry);

namespace
{

ZUKSktLenRadKind KindFor(ZUKSktRadialType type)
{
    return type == ZUKSktRadialType::Diameter ? ZUKSktLenRadKind::Diameter : ZUKSktLenRadKind::Radius;
}

} // namespace

ZUKSktAssistantCircle::ZUKSktAssistantCircle(bool arcMode, ZUKSktRadialType radialType)
    : DeferredCurveShape(3, EltType_GEOM), _ArcMode(arcMode), _RadialType(radialType)
{
    InitParams();
}

HRESULT ZUKSktAssistantCircle::SetMinRadius(double radius)
{
    auto* param = _ParamList.As<ZUKSktLenRadParam>(RadiusParam);
    // The range test is negated so that a NaN radius is refused as well.
    if (!(radius > Tolerances::GetMinRadius() && radius <= Tolerances::GetModelSize()) || !param)
        return E_INVALIDARG;

    _MinRadius = _RadialType == ZUKSktRadialType::Radius ? radius : 2 * radius;
    param->SetMinValue(*_MinRadius);
    return S_OK;
}

HRESULT ZUKSktAssistantCircle::SetMaxAngle(double angle)
{
    if (!_ArcMode)
        return E_FAIL;

    // fmod keeps the sign of its input, so a result of zero or less is lifted by a full turn and
    // max ends up above 0 and at most 2 pi. For example -pi/2 becomes 3 pi/2 and is accepted, a
    // full turn stays a full turn instead of dropping to 0, and pi/2 is answered with E_NOTIMPL.
    double max = std::fmod(angle, ZUK2PI);
    if (max <= 0)
        max += ZUK2PI;
    if (!(max >= ZUKPI))
        return E_NOTIMPL;

    auto* sector = _ParamList.As<ZUKSktSectorParam>(SectorParam);
    if (!sector)
        return E_FAIL;
    sector->SetMaxValue(max);
    return S_OK;
}

void ZUKSktAssistantCircle::SetRadialType(ZUKSktRadialType type)
{
    _RadialType = type;
    if (auto* radius = _ParamList.As<ZUKSktLenRadParam>(RadiusParam))
        radius->SetParamKind(KindFor(type));
}

// There are three answers: S_OK for a positive sector, S_FALSE for a reversed one and E_FAIL
// without a sector parameter, as for a full circle. Callers compare with S_FALSE, so a missing
// sector counts as direct.
HRESULT ZUKSktAssistantCircle::IsDirect() const
{
    const auto* sector = _ParamList.As<ZUKSktSectorParam>(SectorParam);
    if (!sector)
        return E_FAIL;
    return sector->IsPositive() ? S_OK : S_FALSE;
}

// Grip points

bool ZUKSktAssistantCircle::OnlySlides(int gp) const
{
    if (!_ArcMode)
        return gp == 2;

    // The end slides on the circle that the start gave, unless a typed start leaves the radius to it.
    const ZUKISktParameter* startAngle = _ParamList.At(StartAngleParam);
    return gp == 3 && startAngle && startAngle->GetStatus() != ZUKISktParameter::Status::Undefined &&
           !TypedStartDirection();
}

HRESULT ZUKSktAssistantCircle::ActivateGripPoint(int gp)
{
    // Cleared before the checks, so an activation that fails, for a bad number or for want of an
    // arc start, leaves no access on offer.
    _Accesses.RemoveAll();
    if (gp < 1 || gp > CountGripPoints())
        return E_FAIL;

    _CurrentGP = gp;
    if (gp == 2)
    {
        // Radius and start angle are both measured from the centre, which is handed over as null
        // while it has no position.
        Params().As<ZUKSktLenRadParam>(RadiusParam)->SetOrigin(DataOrNull(_Center.pos));
        if (auto* startAngle = _ParamList.As<ZUKSktAngleParam>(StartAngleParam))
            startAngle->SetRefOriginAndVector(DataOrNull(_Center.pos), nullptr);
    }
    else if (gp == 3 && PrepareSector() != S_OK)
        return E_FAIL;

    OfferAccesses();
    return S_OK;
}

/// Tells the sector where the arc starts. E_FAIL when the start was neither clicked nor typed.
HRESULT ZUKSktAssistantCircle::PrepareSector()
{
    auto* sector = Params().As<ZUKSktSectorParam>(SectorParam);
    if (!_Center.pos)
        return E_FAIL;

    const Vec2 centre = *_Center.pos;
    // A clicked start wins; the typed start angle serves only while there is no start position.
    const std::optional<Vec2> startDir = _Start.pos ? DirectionBetween(centre, *_Start.pos) : TypedStartDirection();
    if (!startDir)
        return E_FAIL;

    if (const std::optional<double> radius = ArcRadius())
    {
        sector->SetSectorData(centre.data(), startDir->data(), &*radius);
        return S_OK;
    }

    // With a start that is only typed the radius is still open. The sector therefore gets none,
    // and the radius parameter is measured from the centre while the third point moves.
    sector->SetSectorData(centre.data(), startDir->data(), nullptr);
    _ParamList.As<ZUKSktLenRadParam>(RadiusParam)->SetOrigin(centre.data());
    return S_OK;
}

HRESULT ZUKSktAssistantCircle::Update(const double pos[2], ZUKListValZUKBaseUnknown_var*, ZUKListValZUKBaseUnknown_var*)
{
    const auto* startAngle = _ParamList.As<ZUKSktAngleParam>(StartAngleParam);
    auto* sector = _ParamList.As<ZUKSktSectorParam>(SectorParam);
    double start = 0;
    // The turning sense is followed only while the arc's end is being placed and the start angle
    // has a value; in other cases there is nothing to do, which is not an error.
    if (_CurrentGP != 3 || !pos || !_Center.pos || !startAngle || !sector ||
        startAngle->GetValue(&start, nullptr) != S_OK)
        return S_OK;

    Vec2 reference;
    startAngle->GetRefVector(reference.data());
    const double angle = AngleBetween(Rotated(reference, start), Vec2(pos) - *_Center.pos);

    // The angle jumps by nearly a full turn when the pointer crosses the start.
    const double jump = angle - std::exchange(_PrevAngle, angle);
    // Each call compares with the angle stored by the call before. Going from 0.1 to 6.2 is a jump
    // of 6.1, more than pi, so a positive sector is inverted; going back gives -6.1 and inverts
    // the negative one. Smaller moves leave the sense alone.
    if (sector->IsPositive() ? jump > ZUKPI : jump < -ZUKPI)
        sector->InvertValue();
    return S_OK;
}

// Accesses

void ZUKSktAssistantCircle::OfferAccesses()
{
    // The whole circle is on offer only where the current grip can settle it: at the centre once a
    // radius is typed, at the second point while the radius is free, and at the third when no
    // start was clicked to fix it.
    if (_CurrentGP == 1)
        _Accesses = _RadiusLocked ? ZUKRawCollint{CenterAccess, TypedCircleAccess} : ZUKRawCollint{CenterAccess};
    else if (_CurrentGP == 2)
        _Accesses = _RadiusLocked ? ZUKRawCollint{StartAccess} : ZUKRawCollint{StartAccess, CircleAccess};
    else
        _Accesses = _Start.pos ? ZUKRawCollint{EndAccess} : ZUKRawCollint{EndAccess, CircleAccess};
}

HRESULT ZUKSktAssistantCircle::GetAccessesSubset(ZUKRawCollint& accesses) const
{
    if (_CurrentGP < 1)
        return S_FALSE;

    accesses.Append(_CurrentGP); // a grip point has the number of its point access
    // Unlike OfferAccesses, this keeps CircleAccess for the second point of a full circle even
    // when the radius is locked; only an arc drops it then.
    if (_CurrentGP == 1 && _RadiusLocked)
        accesses.Append(TypedCircleAccess);
    else if ((_CurrentGP == 2 && !(_ArcMode && _RadiusLocked)) || (_CurrentGP == 3 && !_Start.pos))
        accesses.Append(CircleAccess);
    return S_OK;
}

std::optional<int> ZUKSktAssistantCircle::CurveAccess() const
{
    return _CurrentGP == 1 ? TypedCircleAccess : CircleAccess;
}

bool ZUKSktAssistantCircle::IsTooNearCenter(Vec2 pos) const
{
    // Before the centre has a position nothing is too near. Both sides are squares, which saves
    // taking a root.
    return _Center.pos && Distance2(*_Center.pos, pos) < Square(_MinRadius.value_or(Tolerances::GetMinRadius()));
}

HRESULT ZUKSktAssistantCircle::GetPointData(int access, const double pos[2], double point[2])
{
    // The range test relies on the centre, start and end accesses having consecutive numbers.
    if (access < CenterAccess || access > EndAccess)
        return E_FAIL;
    if (pos && (IsTooNearCenter(Vec2(pos)) || (!_Center.pos && access != CenterAccess)))
        return S_FALSE;
    return PointAtPointer(pos, point);
}

HRESULT ZUKSktAssistantCircle::GetCircleData(int access, const double pos[2], double centre[2], double* radius)
{
    if (access == CircleAccess)
    {
        // Here the pointer lies on the circle around a known centre, whereas for TypedCircleAccess
        // below it is the centre itself.
        if (!pos || !_Center.pos || IsTooNearCenter(Vec2(pos)))
            return S_FALSE;
        Store(centre, *_Center.pos);
        Store(radius, RadiusAt(Vec2(pos)));
        return S_OK;
    }
    if (access != TypedCircleAccess || !_RadiusLocked)
        return E_FAIL;

    const std::optional<double> typed = _ParamList.TypedValue(RadiusParam);
    // The pointer matters only for the centre, so the typed radius can be asked for without a
    // position.
    if (!typed || (centre && !pos))
        return S_FALSE;
    Store(radius, *typed);
    return PointAtPointer(pos, centre);
}

HRESULT ZUKSktAssistantCircle::GetTrimData(int access, const double pos[2], double start[2], double end[2],
                                           double params[2], unsigned short* flags)
{
    if (!(access == CircleAccess && _Center.pos) && !(access == TypedCircleAccess && _RadiusLocked))
        return E_FAIL;
    if (!_ArcMode || !pos)
        return S_FALSE;

    double radius = 0;
    if (const HRESULT result = GetCircleData(access, pos, nullptr, &radius); result != S_OK)
        return result;
    // For a typed circle the centre may not be placed yet, and then the pointer stands in for it.
    const Vec2 centre = _Center.pos.value_or(Vec2(pos));
    const std::optional<double> sector = _ParamList.TypedValue(SectorParam);

    Trim arc;
    // The start comes from the click, else from the typed angle, else from the pointer, provided a
    // typed sector can supply the end. If none of these applies the arc is not determined yet.
    if (_Start.pos)
        arc.start = *_Start.pos;
    else if (const std::optional<Vec2> startDir = TypedStartDirection())
        arc.start = centre + radius * *startDir;
    else if (access == CircleAccess && sector)
        arc.start = Vec2(pos);
    else
        return S_FALSE;

    arc.from = AngleBetween({1, 0}, arc.start - centre);
    // A start at pi/2 with a typed sector of pi ends at 3 pi/2. Without a typed sector the pointer
    // gives the end.
    arc.end = sector ? centre + radius * UnitVector(arc.from + *sector) : Vec2(pos);
    arc.to = AngleBetween({1, 0}, arc.end - centre);
    // The limits have to run counter-clockwise. A reversed arc from 1 to 5 is swapped to run from
    // 5 to 1, and the lift by a full turn below makes that 5 to about 7.28. Equal angles stay
    // equal, which the commit turns down as an empty arc.
    if (IsDirect() == S_FALSE)
        std::swap(arc.from, arc.to);
    if (arc.to < arc.from)
        arc.to += ZUK2PI;
    return arc.Give(start, end, params, flags);
}

std::optional<double> ZUKSktAssistantCircle::ArcRadius() const
{
    if (!_ArcMode || !_Center.pos || !_Start.pos)
        return std::nullopt;
    return KeptDistance(TypedRadius(), Distance(*_Center.pos, *_Start.pos));
}

std::optional<double> ZUKSktAssistantCircle::TypedRadius() const
{
    return _RadiusLocked ? _ParamList.TypedValue(RadiusParam) : std::nullopt;
}

double ZUKSktAssistantCircle::RadiusAt(Vec2 pos) const
{
    // Once the start is clicked the radius is settled, so moving the end changes only the angle.
    if (const std::optional<double> arc = _CurrentGP == 3 ? ArcRadius() : std::nullopt)
        return *arc;
    // Callers must have checked that the centre has a position, as GetCircleData does.
    const double reach = Distance(*_Center.pos, pos);
    return _CurrentGP >= 2 ? KeptDistance(TypedRadius(), reach) : reach;
}

HRESULT ZUKSktAssistantCircle::IsAValidPos(const double pos[2])
{
    return pos && (IsTooNearCenter(Vec2(pos)) || IsOn(_Start.pos, Vec2(pos))) ? S_FALSE : S_OK;
}

HRESULT ZUKSktAssistantCircle::IsValidParent(IUnknown* element)
{
    // The centre and start points already belong to this shape, so they are not accepted as
    // parents.
    return ZUKComCmp(_Center.point, element) || ZUKComCmp(_Start.point, element) ? S_FALSE : S_OK;
}

// Parameters

void ZUKSktAssistantCircle::InitParams()
{
    _PrevAngle = 0;
    const RadialNames names(_RadialType);
    // Parameters are looked up by position, so the order of these appends matters: radius, start
    // angle, sector.
    _ParamList.Append(ZUKNew<ZUKSktLenRadParam>(names.name, names.alternate, KindFor(_RadialType)), this);
    if (_ArcMode)
    {
        _ParamList.Append(ZUKNew<ZUKSktAngleParam>("StartAngle"));
        _ParamList.Append(ZUKNew<ZUKSktSectorParam>("SectorAngle"));
    }
}

HRESULT ZUKSktAssistantCircle::UnrefParams()
{
    // The lock stands for a radius typed into the list and must not outlast it.
    LockRadius(false);
    return DeferredCurveShape::UnrefParams();
}

std::optional<Vec2> ZUKSktAssistantCircle::TypedStartDirection() const
{
    return _Start.pos ? std::nullopt : TypedDirection(_ParamList, StartAngleParam);
}

HRESULT ZUKSktAssistantCircle::GetGPRelatedParams(int gp, ZUKISktParameter* params[2])
{
    if (!params || (gp != 2 && gp != 3))
        return S_FALSE;
    if (gp == 2)
        return Params().HandOver(params, RadiusParam, StartAngleParam);
    // With a typed start direction the third point still decides the radius, so both parameters
    // are shown; with a clicked start only the sector is left.
    return TypedStartDirection() ? Params().HandOver(params, RadiusParam, SectorParam)
                                 : Params().HandOver(params, SectorParam);
}

HRESULT ZUKSktAssistantCircle::GetAccessParams(int access, ZUKIEnumSktParameter** out)
{
    return access == TypedCircleAccess ? _ParamList.Enumerate(out, RadiusParam) : S_FALSE;
}

HRESULT ZUKSktAssistantCircle::UpdateParamPos(const double pos[2])
{
    if (_CurrentGP < 2)
        return S_FALSE;

    _ParamList.UpdateFromPosition(RadiusParam, pos);
    _ParamList.UpdateFromPosition(_CurrentGP == 2 ? StartAngleParam : SectorParam, pos);
    return S_OK;
}

// The parameter is not examined and each state counts as that of the radius. This fits InitParams,
// where only the radius is appended together with this object; registering an angle in the same
// way would make it lock the radius.
HRESULT ZUKSktAssistantCircle::SetValue(ZUKISktParameter*, const double*, const ZUKISktParameter::Status* state)
{
    if (state)
        LockRadius(*state == ZUKISktParameter::Status::Typed);
    return S_OK;
}

// std::exchange detects a real change, so setting the same state again does not rebuild the
// accesses. At the centre the offer is rebuilt both ways, at the second point only on unlocking.
void ZUKSktAssistantCircle::LockRadius(bool locked)
{
    // A radius typed while the second point is being placed leaves the circle on offer.
    if (std::exchange(_RadiusLocked, locked) != locked && (_CurrentGP == 1 || (_CurrentGP == 2 && !locked)))
        OfferAccesses();
}
