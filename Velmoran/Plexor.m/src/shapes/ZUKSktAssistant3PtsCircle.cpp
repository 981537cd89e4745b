/*
 * Computes the circle or arc through a start, a middle and an end point, or from a start tangent
 * and an end point. Grip points are activated one at a time; once the active one is the last
 * needed, the circle access opens and the radius parameter receives the placed geometry. The
 * pointer then stands for the missing point: it is first checked for positions that allow no
 * circle, then the centre is found by crossing two lines, unless a typed radius already gives a
 * circle that the pointer meets. Trimming and validation build on that same circle, so they agree
 * with it.
 */
#include <ZUKSktAssistant3PtsCircle.h>

#include "Assertions.h"
#include "constraints/parameters/ZUKSkt3PtsCirRadParam.h"
#include "shapes/ShapeGeometry.h"
#include "shapes/ShapeParameters.h"

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktAssistant3PtsCircle, ZUKI2DProperties);
ZUK_IMPLEMENTS(ZUKSktAssistant3PtsCircle, ZUKIGripPointGeometry);
ZUK_IMPLEMENTS(ZUKSktAssistant3PtsCircle, ZUKISketchingElement);
ZUK_IMPLEMENTS(ZUKSktAssistant3PtsCircle, ZUKISktCstStaticQuery);
ZUK_IMPLEMENTS(ZUKSktAssistant3PtsCircle, ZUKISktEquivalentDMGeometry2D);
ZUK_IMPLEMENTS(ZUKSktAssistant3PtsCircle, ZUKISktInternConstraintQuery);
ZUK_IMPLEMENTS(ZUKSktAssistant3PtsCircle, ZUKISktSmartGeometry);

namespace
{

using Shape = ZUKSktAssistant3PtsCircle;

int PointAccessOf(int gp)
{
    if (gp == 2)
        return Shape::MiddleAccess;
    return gp == 3 ? Shape::EndAccess : Shape::StartAccess;
}

// Equidistant points lie on this line, so it holds the centres of circles through both. Coincident
// points have no chord direction and give none.
std::optional<Line2> Bisector(Vec2 a, Vec2 b)
{
    const std::optional<Vec2> chord = DirectionBetween(a, b);
    if (!chord)
        return std::nullopt;
    return Line2{Midpoint(a, b), Perpendicular(*chord)};
}

} // namespace

ZUKSktAssistant3PtsCircle::ZUKSktAssistant3PtsCircle(bool arcMode, ZUKSktRadialType radialType)
    : DeferredCurveShape(3), _ArcMode(arcMode), _RadialType(radialType)
{
    InitParams();
}

ZUKSktAssistant3PtsCircle::ZUKSktAssistant3PtsCircle(const double start[2], const double tangent[2],
                                                     ZUKSktRadialType radialType)
    : DeferredCurveShape(3), _ArcMode(true), _RadialType(radialType), _LacksTangentData(true)
{
    // Also creates the radius parameter, provided that both arrays are given. Otherwise
    // `_LacksTangentData` stays set and GetParams refuses until a later call supplies them.
    SetStartTangency(start, tangent);
}

void ZUKSktAssistant3PtsCircle::SetStartPoint(IUnknown* point)
{
    _Start.Preset(point);
}

void ZUKSktAssistant3PtsCircle::SetStartPoint(const double pos[2])
{
    _Start.Preset(pos);
}

void ZUKSktAssistant3PtsCircle::SetStartTangency(const double pos[2], const double tangent[2])
{
    if (!pos || !tangent)
        return;

    Vec2 coords;
    // A model point already preset as the start is kept if it lies at `pos`. One that lies
    // elsewhere, or whose coordinates cannot be read, is replaced by the bare position.
    const bool pointIsElsewhere =
        _Start.point && (_Start.point->GetCoord(coords.data()) != S_OK || !Coincide(coords, Vec2(pos)));
    if (!_Start.pos || pointIsElsewhere)
        _Start.Preset(pos);

    _LacksTangentData = false;
    // The exchange stores the new tangent and hands back the old one, so a later change of tangent
    // leaves the existing parameters in place.
    if (!std::exchange(_StartTangent, Vec2(tangent)))
    {
        // A radius parameter is made for a chord or for a tangent, once and for all.
        _ParamList.Clear();
        InitParams();
    }
}

void ZUKSktAssistant3PtsCircle::SetRadialType(ZUKSktRadialType type)
{
    _RadialType = type;
    // The field serves parameters made later, while the existing one has to be told separately.
    if (auto* radius = _ParamList.As<ZUKSkt3PtsCirRadParam>(RadiusParam))
        radius->SetRadialType(type);
}

// Grip points

bool ZUKSktAssistant3PtsCircle::IsLastGripPoint(int gp) const
{
    return (gp == 3 && (_Middle.pos || _StartTangent)) || (gp == 2 && _End.pos);
}

HRESULT ZUKSktAssistant3PtsCircle::ActivateGripPoint(int gp)
{
    const bool last = IsLastGripPoint(gp);
    // With a start tangent the end is the one point left to pick. The last point of either kind
    // also needs the start, from which the circle is measured.
    if (gp < 1 || gp > 3 || (_StartTangent && gp != 3) || (last && !_Start.pos))
        return E_FAIL;

    _CurrentGP = gp;
    // The assignment drops the accesses of the previous grip, so the circle access is there only
    // while the last point is active.
    _Accesses = {PointAccessOf(gp)};
    if (!last)
        return S_OK;

    _Accesses.Append(CircleAccess);
    auto* radius = Params().As<ZUKSkt3PtsCirRadParam>(RadiusParam);
    // The parameter gets the fixed part of the geometry here, in the form for which it was made:
    // start and tangent, or the two ends of a chord.
    if (_StartTangent)
        return radius->SetTangentData(DataOrNull(_Start.pos), DataOrNull(_StartTangent));
    return radius->SetChordPoints(DataOrNull(_Start.pos), DataOrNull(OtherPoint()));
}

HRESULT ZUKSktAssistant3PtsCircle::Update(const double pos[2], ZUKListValZUKBaseUnknown_var*,
                                          ZUKListValZUKBaseUnknown_var*)
{
    if (!pos)
        return AssertOnPointer("Invalid Argument");

    _PointerPos = Vec2(pos);
    return S_OK;
}

HRESULT ZUKSktAssistant3PtsCircle::GetGripPoints(int max, int* ids, int* count)
{
    if (max == 1 && !_StartTangent && ids && count)
    {
        ids[0] = 1;
        return E_INVALIDARG;
    }
    return DeferredCurveShape::GetGripPoints(max, ids, count);
}

HRESULT ZUKSktAssistant3PtsCircle::GetGPData(int gp, double pos[2], IUnknown** modelPoint, ZUKSktGripPointState* state)
{
    if (gp < 1 || gp > 3)
        return E_FAIL;

    const GripPoint& grip = Grip(gp);
    // A grip that is not yet placed borrows the pointer, but only if it is the active one. While
    // grip 2 is active and unplaced, grip 2 answers with the pointer, and an unplaced grip 3 is
    // Undefined.
    const std::optional<Vec2>& position = grip.pos || gp != _CurrentGP ? grip.pos : _PointerPos;
    if (!position)
    {
        Store(state, ZUKSktGripPointState::Undefined);
        return S_FALSE;
    }

    Store(pos, *position);
    Store(state, grip.pos ? ZUKSktGripPointState::Fixed : ZUKSktGripPointState::Current);
    ZUKHandOver(modelPoint, grip.point);
    return S_OK;
}

// Accesses

HRESULT ZUKSktAssistant3PtsCircle::GetAccessesSubset(ZUKRawCollint& accesses) const
{
    accesses.Append(PointAccessOf(_CurrentGP));
    if (IsLastGripPoint(_CurrentGP))
        accesses.Append(CircleAccess);
    return S_OK;
}

std::optional<int> ZUKSktAssistant3PtsCircle::CurveAccess() const
{
    return IsLastGripPoint(_CurrentGP) ? std::optional<int>(CircleAccess) : std::nullopt;
}

// The placed point that, with the start, spans the known chord. With both placed, it is the end
// while grip 2 is active and the middle while grip 3 is. It may be empty, which callers must rule
// out before dereferencing it.
const std::optional<Vec2>& ZUKSktAssistant3PtsCircle::OtherPoint() const
{
    // Once both are placed, the current one is what callers pass as the pointer.
    return !_Middle.pos || (_End.pos && _CurrentGP == 2) ? _End.pos : _Middle.pos;
}

// A circle's centre lies square to its tangent at the start, or on the bisector of a known chord.
// The start must be placed, and without a tangent the other point too.
std::optional<Line2> ZUKSktAssistant3PtsCircle::CentreLocus() const
{
    if (_StartTangent)
        return Line2{*_Start.pos, Perpendicular(*_StartTangent)};
    return Bisector(*_Start.pos, *OtherPoint());
}

bool ZUKSktAssistant3PtsCircle::Refuses(Vec2 pos) const
{
    if (!_Start.pos)
        return false;
    const Vec2 start = *_Start.pos;
    if (Coincide(start, pos))
        return true;
    // A point on the tangent line itself would call for an infinite radius.
    if (_StartTangent)
        return AreParallel(Normalized(pos - start), *_StartTangent);
    if (_Middle.pos && _End.pos)
        return false;

    const std::optional<Vec2>& other = OtherPoint();
    if (!other)
        return IsBeyondTypedRadius(pos);
    // Three points in line have no circle through them: with (0, 0) and (4, 0) placed, (6, 0) is
    // refused and (6, 1) is not.
    return Coincide(*other, pos) || Geometry::ArePointsAligned(start.data(), other->data(), pos.data()) == S_OK;
}

/// The second point must leave room for a circle of the radius typed before it.
bool ZUKSktAssistant3PtsCircle::IsBeyondTypedRadius(Vec2 pos) const
{
    const ZUKISktParameter* param = _ParamList.At(RadiusParam);
    double radius = 0;
    if (!param || !param->IsDriving() || param->GetValue(&radius, nullptr) != S_OK)
        return false;
    // A chord can be no longer than the diameter, so with a typed radius of 5 an end point may lie
    // up to 10 from the start. A middle point is held to 5. Squares are compared to spare the
    // root.
    return Distance2(*_Start.pos, pos) > Square(_CurrentGP == 2 ? radius : 2 * radius);
}

std::optional<Circle2> ZUKSktAssistant3PtsCircle::TypedCircleMet(Vec2 pos) const
{
    const auto* radius = _ParamList.As<ZUKSkt3PtsCirRadParam>(RadiusParam);
    const std::optional<Circle2> typed = radius ? radius->DrivingCircle(pos) : std::nullopt;
    // The driving circle counts only if the position really lies on it; otherwise callers fall
    // back to the circle through the points.
    return typed && MeetsRadius(typed->radius, Distance(typed->centre, pos)) ? typed : std::nullopt;
}

bool ZUKSktAssistant3PtsCircle::IsDirectCircle(Vec2 pointer) const
{
    const Vec2 start = *_Start.pos;
    const Vec2 departure = _StartTangent ? *_StartTangent : _Middle.pos.value_or(pointer) - start;
    // The sign of the cross product tells which way the curve turns, positive being
    // counterclockwise. From (0, 0) by a middle at (1, 1) to an end at (2, 0) it is 1·0 − 1·2 =
    // −2, so that arc is not direct. The pointer stands in for whichever point is not placed.
    return Cross(departure, _End.pos.value_or(pointer) - start) >= 0;
}

HRESULT ZUKSktAssistant3PtsCircle::GetPointData(int access, const double pos[2], double point[2])
{
    if ((access != StartAccess && access != MiddleAccess && access != EndAccess) || (_StartTangent && !_Start.pos))
        return E_FAIL;
    // Without a pointer the answer is S_OK and `point` is left as it was.
    return pos && Refuses(Vec2(pos)) ? S_FALSE : PointAtPointer(pos, point);
}

HRESULT ZUKSktAssistant3PtsCircle::GetCircleData(int access, const double pos[2], double centre[2], double* radius)
{
    if (access != CircleAccess || !CanFormCircle())
        return E_FAIL;
    if (!pos || Refuses(Vec2(pos)))
        return S_FALSE;
    // A caller that wants no output is just testing the position, and the centre is not computed
    // for it.
    if (!centre && !radius)
        return S_OK;

    // A typed radius drives the circle that the point meets: through a short chord, a circle rebuilt through a point
    // that misses the typed one by a hair would have quite another radius.
    Circle2 circle;
    if (const std::optional<Circle2> typed = TypedCircleMet(Vec2(pos)))
        circle = *typed;
    else if (const HRESULT result = CircleThrough(Vec2(pos), circle); result != S_OK)
        return result;
    Store(centre, circle.centre);
    Store(radius, circle.radius);
    return S_OK;
}

HRESULT ZUKSktAssistant3PtsCircle::CircleThrough(Vec2 pos, Circle2& circle) const
{
    // The centre is where two lines of equidistant points cross. With the start at (0, 0), the
    // other point at (4, 0) and `pos` at (4, 4), the lines x = 2 and y = 2 meet at (2, 2), giving
    // a radius of about 2.83.
    const std::optional<Line2> first = CentreLocus();
    const std::optional<Line2> second = Bisector(_StartTangent ? *_Start.pos : *OtherPoint(), pos);
    if (!first || !second)
        return S_FALSE;

    int crossings = 0;
    Vec2 crossing;
    const HRESULT result = Geometry::IntersectLnLn(first->origin.data(), first->dir.data(), second->origin.data(),
                                                   second->dir.data(), crossings, crossing.data());
    if (result != S_OK)
        return result;
    const double distance = Distance(crossing, *_Start.pos);
    // Parallel or coinciding lines fix no single centre, and a radius at or below the minimum is
    // turned down too.
    if (crossings != 1 || !(distance > Tolerances::GetMinRadius()))
        return S_FALSE;

    circle = {crossing, distance};
    return S_OK;
}

HRESULT ZUKSktAssistant3PtsCircle::GetTrimData(int access, const double pos[2], double start[2], double end[2],
                                               double params[2], unsigned short* flags)
{
    if (access != CircleAccess || (_StartTangent && !_Start.pos))
        return E_FAIL;
    if (!IsArc() || !CanFormCircle())
        return S_FALSE;
    // A null pointer is acceptable as a mere query of whether the access is bounded, not when
    // limits are wanted.
    if (!pos)
        return start || end || params || flags ? E_FAIL : S_OK;

    Vec2 centre;
    if (const HRESULT result = GetCircleData(access, pos, centre.data(), nullptr); result != S_OK)
        return result;

    Trim arc{*_Start.pos, _End.pos.value_or(Vec2(pos))};
    arc.from = AngleBetween({1, 0}, arc.start - centre);
    arc.to = AngleBetween({1, 0}, arc.end - centre);
    // The angles must run counterclockwise, so those of an arc that is not direct change places.
    // The points keep the order in which they were picked.
    if (!IsDirectCircle(Vec2(pos)))
        std::swap(arc.from, arc.to);
    // Keeps the upper limit above the lower: from 2 to 1 radians becomes 2 to about 7.28.
    if (arc.to <= arc.from)
        arc.to += ZUK2PI;
    // A sweep close to nothing or to a full turn is made exactly one turn, since the two cannot be
    // told apart reliably.
    if (const double sweep = arc.to - arc.from;
        sweep < Tolerances::GetEpsilon() || sweep > ZUK2PI - Tolerances::GetEpsilon())
        arc.to = arc.from + ZUK2PI;
    return arc.Give(start, end, params, flags);
}

HRESULT ZUKSktAssistant3PtsCircle::IsAValidPos(const double pos[2])
{
    const HRESULT result = GetPointData(StartAccess, pos, nullptr);
    // The point is judged first, and the circle only once enough points are placed to form one.
    return result == S_OK && CanFormCircle() ? GetCircleData(CircleAccess, pos, nullptr, nullptr) : result;
}

// Parameters

void ZUKSktAssistant3PtsCircle::InitParams()
{
    const RadialNames names(_RadialType);
    // Whether a tangent is present is read at this moment and fixes the parameter's kind, so the
    // tangent must be set beforehand.
    _ParamList.Append(
        ZUKNew<ZUKSkt3PtsCirRadParam>(names.name, names.alternate, _StartTangent.has_value(), _RadialType));
}

HRESULT ZUKSktAssistant3PtsCircle::GetParams(ZUKIEnumSktParameter** out)
{
    return _LacksTangentData ? AssertOnPointer() : DeferredCurveShape::GetParams(out);
}

HRESULT ZUKSktAssistant3PtsCircle::GetGPRelatedParams(int gp, ZUKISktParameter* params[2])
{
    return params && IsLastGripPoint(gp) ? Params().HandOver(params, RadiusParam) : S_FALSE;
}

HRESULT ZUKSktAssistant3PtsCircle::UpdateParamPos(const double pos[2])
{
    return CanFormCircle() ? _ParamList.UpdateFromPosition(RadiusParam, pos) : S_FALSE;
}
