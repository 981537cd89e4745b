/*
 * Works out which constraints the circle or arc can take while it is being drawn. Requests on a
 * point access go to the toolbox, whereas those on the circle access are solved here: the circle
 * through the placed points that meets, touches or shares its centre with the parent is computed
 * first, then offered as a candidate. An arc that starts from a tangent can also snap its chord to
 * fixed directions, without any parent element. Solvers answer S_OK when they have filled the
 * circle, and other results go back to the caller unchanged.
 */
#include <ZUKSktAssistant3PtsCircle.h>

#include "Assertions.h"
#include "constraints/ZUKSktCircularConstraint.h"
#include "constraints/ZUKSktLineicConstraint.h"
#include "constraints/queries/CandidateRequest.h"
#include "constraints/queries/ElementGeometry.h"
#include "shapes/InternalCandidate.h"

#include <ZUKLog.h>
#include <ZUKSketchingElementToolbox.h>

using namespace plexor;

namespace
{

using Type = ZUKSktConstraintType;
using Toolbox = ZUKSketchingElementToolbox;

/// The chord of a tangent arc snaps to this many directions in half a turn; the arc sweeps twice the chord's angle.
constexpr unsigned ChordSteps = 8;

bool AreSameLine(const Line2& a, const Line2& b)
{
    // The test relies on IntersectLnLn reporting two crossings for lines that coincide, against
    // one for lines that cross.
    int crossings = 0;
    Vec2 crossing;
    Geometry::IntersectLnLn(a.origin.data(), a.dir.data(), b.origin.data(), b.dir.data(), crossings, crossing.data());
    return crossings == 2;
}

} // namespace

HRESULT ZUKSktAssistant3PtsCircle::GetPossibleCst(int access, Type type, const double pos[2], IUnknown* parent1,
                                                  IUnknown* parent2, ZUKSktConstraint** out)
{
    if (!out)
        return AssertOnPointer("Invalid Argument");
    // These three types take their geometry from the first parent, so they are refused without one
    // before the pointer or the access is looked at.
    const bool fixesCircle = type == Type::OnSupport || type == Type::Parallel || type == Type::Tangent;
    if (fixesCircle && !parent1)
    {
        ZUKSysLogAbend(">> VISTREL FATAL ERROR : ZUKSktAssistant3PtsCircle::GetPossibleCst, Constraint type and "
                       "parents definition are not compliant. <<\n");
        return E_INVALIDARG;
    }
    if (!pos)
        return E_FAIL;

    if (access == StartAccess || access == MiddleAccess || access == EndAccess)
        return Toolbox::GetCstOnPtAccess(*this, access, type, pos, parent1, parent2, out);
    if (access != CircleAccess || !CanFormCircle())
        return S_FALSE;
    // An internal constraint needs the start tangent, because its snap directions are measured
    // from it.
    if (!fixesCircle)
        return type == Type::Internal && _StartTangent ? GetSweepCst(pos, parent1, out) : S_FALSE;

    Circle2 circle;
    if (const HRESULT result = SolveCircle(type, pos, parent1, circle); result != S_OK)
        return result;
    // The candidate sits where the pointer projects onto the solved circle, not at the pointer
    // itself. Without such a foot there is nothing to offer.
    const std::optional<Vec2> position = FootOn(circle, Vec2(pos));
    if (!position)
        return S_FALSE;
    return OfferCandidate<ZUKSktCircularConstraint>(out, *this, CircleAccess, parent1, type, *position,
                                                    circle.centre.data(), circle.radius);
}

HRESULT ZUKSktAssistant3PtsCircle::GetSweepCst(const double pos[2], IUnknown* parent, ZUKSktConstraint** out)
{
    // Eight steps in half a turn put the chord directions 22.5 degrees apart, so the arc's sweep
    // changes by 45 degrees from one to the next. A chord turned by 45 degrees from the tangent,
    // for instance, closes a quarter circle. A turn of 0 means that no direction was caught.
    const double turn = Toolbox::SnapOnRotatedLine(_Start.pos->data(), _StartTangent->data(), pos,
                                                   Tolerances::GetResolution(), nullptr, ChordSteps, ZUKPI);
    if (turn == 0)
        return S_FALSE;

    // The candidate's line runs from the start along the snapped chord, while its position stays
    // that of the pointer.
    const Vec2 chord = Normalized(Rotated(*_StartTangent, turn));
    return OfferCandidate<ZUKSktLineicConstraint>(out, *this, CircleAccess, parent, Type::Internal, Vec2(pos),
                                                  _Start.pos->data(), chord.data());
}

/// The circle through the placed points that stands in that relation to the parent; of two, the one nearer the pointer.
/// It need not have a typed radius, which gives way to it.
HRESULT ZUKSktAssistant3PtsCircle::SolveCircle(Type type, const double pos[2], IUnknown* parent, Circle2& circle)
{
    if (type == Type::OnSupport)
    {
        const auto point = ReadPoint(parent);
        if (!point)
            return point.result;
        // The circle passes through the parent point, so that point must pass the same test as a
        // pointer position would.
        return Refuses(*point) ? S_FALSE : CircleThrough(*point, circle);
    }
    // A line serves tangency alone. For any other type it falls through to the circle query, whose
    // failure is then returned.
    if (const auto line = ReadLine(parent); line && type == Type::Tangent)
        return SolveTangent(*line, pos, circle);

    const auto other = ReadCircle(parent);
    if (!other)
        return other.result;
    // What is left besides tangency is Parallel, which for circles means a shared centre.
    return type == Type::Tangent ? SolveTangent(*other, pos, circle) : SolveConcentric(*other, circle);
}

HRESULT ZUKSktAssistant3PtsCircle::SolveConcentric(const Circle2& other, Circle2& circle) const
{
    // The centre cannot be chosen freely: it must already lie on the line of possible centres.
    // With the start at (0, 0) and the other point at (4, 0) that line is x = 2, so a parent
    // centred at (2, 3) is accepted and gives a radius of √13, while one centred at (3, 3) gets
    // S_FALSE.
    const std::optional<Line2> centres = CentreLocus();
    if (!centres || !(centres->DistanceTo(other.centre) < Tolerances::GetResolution()))
        return S_FALSE;

    circle = {other.centre, Distance(*_Start.pos, other.centre)};
    return S_OK;
}

HRESULT ZUKSktAssistant3PtsCircle::SolveTangent(const Line2& line, const double pos[2], Circle2& circle) const
{
    const Vec2 start = *_Start.pos;
    // Without a tangent, two placed points and the parent line determine the circle, and the
    // pointer picks between the solutions.
    if (!_StartTangent)
        return Geometry::CircleFromLnAnd2Pts(line.origin.data(), line.dir.data(), start.data(), OtherPoint()->data(),
                                             pos, circle.centre.data(), circle.radius);

    // A line through the start is either crossed there or touched by every circle.
    if (line.DistanceTo(start) < Tolerances::GetResolution() || AreSameLine(line, {start, *_StartTangent}))
        return E_FAIL;
    return Geometry::CircleTgtToLnAndFromPtAndTgt(line.origin.data(), line.dir.data(), start.data(),
                                                  _StartTangent->data(), pos, circle.centre.data(), circle.radius);
}

HRESULT ZUKSktAssistant3PtsCircle::SolveTangent(const Circle2& other, const double pos[2], Circle2& circle) const
{
    const Vec2 start = *_Start.pos;
    if (!_StartTangent)
        return Geometry::CircleTgtToCirAnd2Pts(other.centre.data(), other.radius, start.data(), OtherPoint()->data(),
                                               pos, circle.centre.data(), circle.radius);

    // A parent that has shrunk to a point has no usable tangent. The negated comparison turns away
    // a NaN radius as well.
    if (!(std::abs(other.radius) > Tolerances::GetMinRadius()))
        return E_FAIL;
    // The foot of the start on the parent gives the tangent line there, which the next test
    // compares with the start tangent.
    const std::optional<Vec2> foot = FootOn(other, start);
    if (!foot)
        return S_FALSE;

    // Every circle would touch the one that the arc continues.
    if (AreSameLine({*foot, Perpendicular(Normalized(*foot - other.centre))}, {start, *_StartTangent}))
        return E_FAIL;
    return Geometry::CircleTgtToCirAndFromPtAndTgt(other.centre.data(), other.radius, start.data(),
                                                   _StartTangent->data(), pos, circle.centre.data(), circle.radius);
}

HRESULT ZUKSktAssistant3PtsCircle::GetConstraint(ZUKSketchingAssistantModel& model,
                                                 const ZUKSktConstraintManager& manager, ZUKSktConstraint*& cst)
{
    // Automatic snapping is confined to the last point of a tangent arc, the one case with a
    // direction to measure from.
    if (!_StartTangent || !_Start.pos || _CurrentGP != 3)
        return E_FAIL;
    if (const HRESULT result = CheckInternalDetection(); result != S_OK)
        return result;
    const InternalSearch search(*this, model, manager);
    if (search.IsPointless(*_Start.pos))
        return E_FAIL;

    Vec2 snapped;
    // Unlike the explicit request, the search uses its own tolerance and proposes the snapped
    // position, so the end moves onto the chord direction.
    const double turn = Toolbox::SnapOnRotatedLine(_Start.pos->data(), _StartTangent->data(), search.Pointer().data(),
                                                   search.Tolerance(), snapped.data(), ChordSteps, ZUKPI);
    return turn == 0 ? S_FALSE : search.Propose(CircleAccess, snapped, cst);
}

HRESULT ZUKSktAssistant3PtsCircle::CreateModelConstraint(const ZUKSktConstraint&, ZUKListValZUKBaseUnknown_var*)
{
    return S_FALSE;
}
