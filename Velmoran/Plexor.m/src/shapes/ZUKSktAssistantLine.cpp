/*
 * Lets the user sketch a line, bounded or infinite, free, symmetric or along an axis, from one or
 * two points. The line type, the limit and a typed angle together decide how many points are
 * needed, which accesses are on offer and which parameters exist. Activating a grip point prepares
 * the parameters and the offer; the data methods then turn the pointer into a point, a line or a
 * trimmed segment, using typed values where there are some. A change of type or a newly locked
 * angle can therefore alter the offer in the middle of sketching.
 */
#include <ZUKSktAssistantLine.h>

#include "Assertions.h"
#include "constraints/parameters/ZUKSktLenRadParam.h"
#include "shapes/ShapeGeometry.h"
#include "shapes/ShapeParameters.h"

#include <ZUKEnvironment.h>
#include <ZUKPathElement.h>
#include <ZUKSktEditorToolbox.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktAssistantLine, ZUKI2DProperties);
ZUK_IMPLEMENTS(ZUKSktAssistantLine, ZUKIGripPointGeometry);
ZUK_IMPLEMENTS(ZUKSktAssistantLine, ZUKISketchingElement);
ZUK_IMPLEMENTS(ZUKSktAssistantLine, ZUKISktCstStaticQuery);
ZUK_IMPLEMENTS(ZUKSktAssistantLine, ZUKISktEquivalentDMGeometry2D);
ZUK_IMPLEMENTS(ZUKSktAssistantLine, ZUKISktInternConstraintQuery);
ZUK_IMPLEMENTS(ZUKSktAssistantLine, ZUKISktParamListener);
ZUK_IMPLEMENTS(ZUKSktAssistantLine, ZUKISktSmartGeometry);

namespace
{

/// A typed length leaves the angle's mode alone.
ZUKEnvSwitch keepAngleMode("SKT_NO_ANG_MOD_2PI");

} // namespace

ZUKSktAssistantLine::ZUKSktAssistantLine() : DeferredCurveShape(2) {}

ZUKSktAssistantLine::~ZUKSktAssistantLine() = default;

void ZUKSktAssistantLine::SetLineType(LineType type, LimitType limit)
{
    const bool wasStandard = _LineType == LineType::Standard;
    const bool turnsToAxis = wasStandard && (type == LineType::Horizontal || type == LineType::Vertical);
    // Which parameters InitParams builds depends on the limit and on whether the line follows an
    // axis, so after such a change the old set no longer fits.
    if (limit != _LimitType || turnsToAxis)
        UnrefParams();

    _LineType = type;
    _LimitType = limit;
    // The length parameter survives a switch between plain and symmetric with the same limit, so
    // its kind is brought up to date here.
    if (auto* length = _ParamList.As<ZUKSktLenRadParam>(LengthParam))
        length->SetParamKind(IsSymmetric() ? ZUKSktLenRadKind::SymmetricLength : ZUKSktLenRadKind::Length);
    if (_CurrentGP == 2)
        OfferAccesses();
}

void ZUKSktAssistantLine::GetLineType(LineType& type, LimitType& limit) const
{
    type = _LineType;
    limit = _LimitType;
}

void ZUKSktAssistantLine::SetStartPoint(IUnknown* point)
{
    _Start.Preset(point);
}

void ZUKSktAssistantLine::SetStartPoint(const double pos[2])
{
    _Start.Preset(pos);
}

HRESULT ZUKSktAssistantLine::SetLinkElement(ZUKBaseUnknown* element)
{
    // The old link goes before the argument is checked, so passing null clears it and still
    // returns E_FAIL.
    _LinkElement.Reset();
    return element ? ZUKSktEditorToolbox::BuildPath(element, *_LinkElement.Out()) : E_FAIL;
}

HRESULT ZUKSktAssistantLine::GetLinkElement(const IID& iid, IUnknown** out)
{
    return ZUKQueryInterface(_LinkElement, iid, out);
}

// Grip points

int ZUKSktAssistantLine::CountGripPoints() const
{
    // One point settles an infinite horizontal or vertical line; the others take two.
    return !IsBounded() && FollowsAxis() ? 1 : 2;
}

bool ZUKSktAssistantLine::OnlySlides(int gp) const
{
    // Points on an infinite line are not its ends and can shift along it. The first point of a
    // free line is the exception, because the line turns about it.
    return !IsBounded() && (gp == 2 || (gp == 1 && FollowsAxis()));
}

HRESULT ZUKSktAssistantLine::ActivateGripPoint(int gp)
{
    if (gp < 1 || gp > CountGripPoints())
        return E_FAIL;

    _CurrentGP = gp;
    if (gp == 2)
    {
        const ParameterList& params = Params();
        const bool measured = IsBounded() ? !FollowsAxis() : _LineType == LineType::Standard;
        // An infinite line has no length parameter, hence the test for null.
        if (auto* length = params.As<ZUKSktLenRadParam>(LengthParam); length && measured)
            length->SetOrigin(DataOrNull(_Start.pos));
        if (auto* angle = params.As<ZUKSktAngleParam>(AngleParam()); angle && measured)
            angle->SetRefOriginAndVector(DataOrNull(_Start.pos), nullptr);
    }
    OfferAccesses();
    return S_OK;
}

HRESULT ZUKSktAssistantLine::Reset()
{
    // The flags describe constraints on the old curve; left set, they would keep GiveInnerPoint
    // from constraining the next one.
    _HeldOnLine[0] = _HeldOnLine[1] = false;
    return DeferredCurveShape::Reset();
}

// Accesses

void ZUKSktAssistantLine::OfferAccesses()
{
    // At the first point a whole line can be offered only if its direction is already known. The
    // mirrored end exists only for a symmetric line, where it lies opposite the pointer.
    if (_CurrentGP == 1)
        _Accesses = HasFixedDirection() ? ZUKRawCollint{StartAccess, FixedDirectionAccess} : ZUKRawCollint{StartAccess};
    else
        _Accesses =
            IsSymmetric() ? ZUKRawCollint{EndAccess, MirrorAccess, LineAccess} : ZUKRawCollint{EndAccess, LineAccess};
}

HRESULT ZUKSktAssistantLine::GetAccessesSubset(ZUKRawCollint& accesses) const
{
    // MirrorAccess is not listed here, although OfferAccesses includes it for a symmetric line.
    accesses.Append(_CurrentGP == 1 ? StartAccess : EndAccess);
    if (_CurrentGP == 2)
        accesses.Append(LineAccess);
    else if (_CurrentGP == 1 && HasFixedDirection())
        accesses.Append(FixedDirectionAccess);
    return S_OK;
}

std::optional<int> ZUKSktAssistantLine::CurveAccess() const
{
    return _CurrentGP == 1 ? FixedDirectionAccess : LineAccess;
}

HRESULT ZUKSktAssistantLine::GetPointData(int access, const double pos[2], double point[2])
{
    if (access == StartAccess || access == EndAccess)
        return PointAtPointer(pos, point, _Start.pos);
    if (access != MirrorAccess)
        return E_FAIL;
    // Without a position this only confirms that the access is supported; nothing is stored.
    if (!pos)
        return S_OK;
    // A pointer on the start would put both ends in the same place.
    if (!_Start.pos || Coincide(*_Start.pos, Vec2(pos)))
        return S_FALSE;

    Store(point, Mirror(Vec2(pos)));
    return S_OK;
}

HRESULT ZUKSktAssistantLine::GetLineData(int access, const double pos[2], double origin[2], double dir[2])
{
    if (access == LineAccess && _Start.pos)
        return LineToPointer(*_Start.pos, pos, origin, dir);
    if (access != FixedDirectionAccess || !HasFixedDirection())
        return E_FAIL;

    const Vec2 axis = _LineType == LineType::Vertical ? Vec2(0, 1) : Vec2(1, 0);
    // A typed angle takes precedence over the axis. If it yields no direction, as for an infinite
    // line that is not of the standard type, the answer is S_FALSE.
    const std::optional<Vec2> direction = _AngleLocked ? GetParamDir() : axis;
    if (!direction)
        return S_FALSE;
    // The direction alone can be had without a pointer; only the origin depends on it.
    if (origin && !pos)
        return AssertOnPointer("Invalid Argument");

    if (origin)
        Store(origin, Vec2(pos));
    Store(dir, *direction);
    return S_OK;
}

HRESULT ZUKSktAssistantLine::GetTrimData(int access, const double pos[2], double start[2], double end[2],
                                         double params[2], unsigned short* flags)
{
    if (!IsBounded())
        return S_FALSE;

    if (access == LineAccess && _Start.pos)
    {
        // Handled apart, because a pointer on the start leaves no direction to normalise.
        if (!pos || Coincide(*_Start.pos, Vec2(pos)))
            return SegmentToPointer(*_Start.pos, pos, start, end, params, flags);
        const Line2 line{*_Start.pos, Normalized(Vec2(pos) - *_Start.pos)};
        const double reach = KeptDistance(GetParamLen(), Distance(*_Start.pos, Vec2(pos)));
        // The start of a symmetric line is its middle. With the start at (0, 0), the pointer at
        // (3, 4) and a reach of 5, the limits are 0 and 5 for a plain line and -5 and 5 for a
        // symmetric one.
        const double from = IsSymmetric() ? -reach : 0;
        return Trim{line.At(from), line.At(reach), from, reach}.Give(start, end, params, flags);
    }
    // A bounded line can be given from one point only with a typed angle; following an axis is not
    // enough here.
    if (access != FixedDirectionAccess || !_AngleLocked)
        return E_FAIL;

    const std::optional<Vec2> direction = GetParamDir();
    if (!direction)
        return S_FALSE;
    if (!pos && (start || end))
        return AssertOnPointer("Invalid Argument");

    // The length parameter of a symmetric line holds the half already.
    const double to = GetParamLen().value_or((IsSymmetric() ? 1 : 2) * Tolerances::GetInfinite());
    // A standard line begins at the pointer, the other types are centred on it. A length of 10
    // runs from 0 to 10 when standard; a symmetric line holds 5 and runs from -5 to 5.
    const double from = _LineType == LineType::Standard ? 0 : -to;
    // Without a pointer the origin falls back to (0, 0). Only the limits can be asked for then,
    // and they do not depend on it.
    const Line2 line{OptionalPoint(pos).value_or(Vec2()), *direction};
    return Trim{line.At(from), line.At(to), from, to}.Give(start, end, params, flags);
}

HRESULT ZUKSktAssistantLine::IsAValidPos(const double pos[2])
{
    return PointAtPointer(pos, nullptr, _Start.pos);
}

HRESULT ZUKSktAssistantLine::IsValidParent(IUnknown* element)
{
    return ZUKComCmp(_Start.point, element) ? S_FALSE : S_OK;
}

// Parameters

void ZUKSktAssistantLine::InitParams()
{
    // The length goes in first, so the angle is second on a bounded line and first on an infinite
    // one; that is why its position comes from AngleParam(). An infinite line along an axis gets
    // no parameters.
    if (IsBounded())
    {
        const auto kind = IsSymmetric() ? ZUKSktLenRadKind::SymmetricLength : ZUKSktLenRadKind::Length;
        _ParamList.Append(ZUKNew<ZUKSktLenRadParam>("Length", "", kind), this);
    }
    if (IsBounded() || !FollowsAxis())
    {
        const auto angle = ZUKNew<ZUKSktAngleParam>("Angle");
        // An infinite line that is not symmetric has no forward side, so its angle is taken
        // without orientation.
        const bool oriented = IsBounded() || IsSymmetric();
        angle->SetAngleMode(oriented ? ZUKSktAngleMode::Line : ZUKSktAngleMode::UnorientedLine);
        _ParamList.Append(angle, this);
    }
}

HRESULT ZUKSktAssistantLine::UnrefParams()
{
    // Unlocking first keeps GetLineData from counting on a typed angle once the parameters are
    // gone.
    LockAngle(false);
    return DeferredCurveShape::UnrefParams();
}

std::optional<Vec2> ZUKSktAssistantLine::GetParamDir() const
{
    if (!IsBounded() && _LineType != LineType::Standard)
        return std::nullopt;
    return TypedDirection(_ParamList, AngleParam());
}

std::optional<double> ZUKSktAssistantLine::GetParamLen() const
{
    return IsBounded() ? _ParamList.TypedValue(LengthParam) : std::nullopt;
}

HRESULT ZUKSktAssistantLine::GetGPRelatedParams(int gp, ZUKISktParameter* params[2])
{
    if (!params)
        return AssertOnPointer("Invalid Argument");
    return gp == 2 ? Params().HandOver(params, 1, 2) : S_FALSE;
}

HRESULT ZUKSktAssistantLine::GetAccessParams(int access, ZUKIEnumSktParameter** out)
{
    // An infinite line has no parameter but its angle.
    return access == FixedDirectionAccess && !IsBounded() ? _ParamList.Enumerate(out) : S_FALSE;
}

HRESULT ZUKSktAssistantLine::UpdateParamPos(const double pos[2])
{
    // Positions in the list start at 1.
    for (int position = 1; position <= _ParamList.Size(); ++position)
        _ParamList.UpdateFromPosition(position, pos);
    return S_OK;
}

HRESULT ZUKSktAssistantLine::SetValue(ZUKISktParameter* param, const double*, const ZUKISktParameter::Status* state)
{
    if (!param || !state)
        return AssertOnPointer();

    const bool typed = *state == ZUKISktParameter::Status::Typed;
    // The kind of parameter decides the effect: an angle locks or frees the direction, a length
    // only changes how the angle is read.
    if (ZUKSysDynamicCast<ZUKSktAngleParam>(param))
        LockAngle(typed);
    else if (ZUKSysDynamicCast<ZUKSktLenRadParam>(param) && !keepAngleMode)
    {
        // A whole line would meet the circle of the typed length twice; an angle typed next is to mean one end.
        if (auto* angle = _ParamList.As<ZUKSktAngleParam>(AngleParam()))
            angle->SetAngleMode(typed && !_AngleLocked ? ZUKSktAngleMode::Ray : ZUKSktAngleMode::Line);
    }
    return S_OK;
}

void ZUKSktAssistantLine::LockAngle(bool locked)
{
    // Only the offer at the first point depends on the lock, so at the second nothing has to be
    // rebuilt.
    if (std::exchange(_AngleLocked, locked) != locked && _CurrentGP == 1)
        OfferAccesses();
}
