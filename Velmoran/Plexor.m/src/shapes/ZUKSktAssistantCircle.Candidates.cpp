/*
 * Finds the constraints that a circle or arc defined by its centre can take while being drawn.
 * When the radius is typed, the pointer places the centre, and the candidates are centres from
 * which the circle passes through a point or touches a line or circle. When centre and start are
 * placed, the arc's end can snap to fixed directions measured from the start, either on request or
 * through the automatic search. Other requests on points, and those on a circle whose start is not
 * yet placed, are left to the toolbox.
 */
#include <ZUKSktAssistantCircle.h>

#include "Assertions.h"
#include "constraints/ZUKSktCircularConstraint.h"
#include "constraints/ZUKSktCoincidentPoint.h"
#include "constraints/ZUKSktLineicConstraint.h"
#include "constraints/queries/CandidateRequest.h"
#include "constraints/queries/ElementGeometry.h"
#include "shapes/InternalCandidate.h"

#include <ZUKLog.h>
#include <ZUKSketchingElementToolbox.h>

#include <algorithm>
#include <limits>

using namespace plexor;

namespace
{

using Type = ZUKSktConstraintType;
using Toolbox = ZUKSketchingElementToolbox;

/// The arc's end snaps to this many directions in half a turn.
constexpr unsigned CanonicSteps = 4;

/// How far from the centre of `other` a circle's centre lies when the two touch: one inside the other while the pointer
/// is within the larger of them, else side by side. None when the pointer gives no side, or when the circles would be
/// the same.
std::optional<double> TangentCentreDistance(const Circle2& other, double radius, Vec2 pointer)
{
    // At the centre of the other circle the pointer gives no direction in which to move away.
    if (Coincide(pointer, other.centre))
        return std::nullopt;

    const double distance = Distance(pointer, other.centre);
    // With a radius of 5 for `other` and 2 for this circle, a pointer 4 from the centre gives 5 −
    // 2 = 3, one inside the other. At 6 it gives 5 + 2 = 7, side by side. Equal radii with the
    // pointer inside would give 0, the same circle, hence the early return.
    const double gap = std::abs(other.radius - radius);
    if (distance <= other.radius && gap <= Tolerances::GetMinRadius())
        return std::nullopt;
    return distance <= std::max(other.radius, radius) ? gap : other.radius + radius;
}

} // namespace

HRESULT ZUKSktAssistantCircle::GetPossibleCst(int access, Type type, const double pos[2], IUnknown* parent1,
                                              IUnknown* parent2, ZUKSktConstraint** out)
{
    if (!out)
        return AssertOnPointer(NullArgumentMessage());
    // Both types are defined by their parent's geometry, so the call fails before the pointer is
    // considered.
    if (!parent1 && (type == Type::Tangent || type == Type::OnSupport))
    {
        ZUKSysLogAbend(">> VISTREL FATAL ERROR : ZUKSktAssistantCircle::GetPossibleCst, Constraint type and parents "
                       "definition are not compliant. <<\n");
        return E_INVALIDARG;
    }
    if (!pos)
        return E_FAIL;

    switch (access)
    {
    case CenterAccess:
    case StartAccess:
    case EndAccess:
        // Once centre and start are placed, the start access stands for the arc's end, which is
        // why the internal snap is offered on it.
        if (access == StartAccess && type == Type::Internal && _Center.pos && _Start.pos)
            return GetCanonicEndCst(Vec2(pos), parent1, out);
        return Toolbox::GetCstOnPtAccess(*this, access, type, pos, parent1, parent2, out);
    case TypedCircleAccess:
        return GetCstOnTypedCircle(type, Vec2(pos), parent1, out);
    case CircleAccess:
        // A placed start has settled the radius, so the circle itself has no freedom left to
        // constrain.
        return _Start.pos ? S_FALSE : Toolbox::GetCstOnCircleAccess(*this, access, type, pos, parent1, parent2, out);
    default:
        return S_FALSE;
    }
}

HRESULT ZUKSktAssistantCircle::GetCanonicEndCst(Vec2 pos, IUnknown* parent, ZUKSktConstraint** out)
{
    const Vec2 centre = *_Center.pos;
    const Vec2 spoke = *_Start.pos - centre;
    // Both 0 and the largest double are taken as no snap: the first would leave an arc without
    // extent.
    const double sweep = Geometry::GetCanonicAngle(AngleBetween(spoke, pos - centre), CanonicSteps);
    if (sweep == 0 || sweep == std::numeric_limits<double>::max())
        return S_FALSE;
    // Turning the spoke keeps the end on the circle. With the centre at (0, 0) and the start at
    // (2, 0), a sweep of 90 degrees puts it at (0, 2).
    return OfferCandidate<ZUKSktCoincidentPoint>(out, *this, StartAccess, parent, Type::Internal,
                                                 centre + Rotated(spoke, sweep));
}

/// The pointer is the centre, so each locus is that of the centres for which the circle meets the parent.
HRESULT ZUKSktAssistantCircle::GetCstOnTypedCircle(Type type, Vec2 pos, IUnknown* parent, ZUKSktConstraint** out)
{
    // The typed radius is read through GetCircleData, so a pointer position that it rejects yields
    // no candidate either.
    double radius = 0;
    if ((type != Type::OnSupport && type != Type::Tangent) ||
        GetCircleData(TypedCircleAccess, pos.data(), nullptr, &radius) != S_OK)
        return S_FALSE;

    if (type == Type::OnSupport)
    {
        const auto point = ReadPoint(parent);
        if (!point)
            return point.result;
        // The circle passes through the point when its centre is one radius away, so the centres
        // form a circle of that radius around the point. The pointer is moved to the nearest place
        // on it.
        const std::optional<Vec2> centre = FootOn({*point, radius}, pos);
        if (!centre)
            return S_FALSE;
        return OfferCandidate<ZUKSktCircularConstraint>(out, *this, TypedCircleAccess, parent, type, *centre,
                                                        point->data(), radius);
    }

    // A circle is tried before a line, so for a parent that is neither, the caller gets the
    // failure of the line query.
    if (const auto other = ReadCircle(parent))
    {
        const std::optional<double> distance = TangentCentreDistance(*other, radius, pos);
        if (!distance)
            return S_FALSE;
        // The pointer sets the direction and the tangency the distance. The candidate also carries
        // the circle of all such centres, drawn around the other one's centre.
        const Vec2 centre = other->centre + *distance * Normalized(pos - other->centre);
        return OfferCandidate<ZUKSktTangencyCirCirCst>(out, *this, TypedCircleAccess, parent, centre,
                                                       other->centre.data(), *distance);
    }

    const auto line = ReadLine(parent);
    if (!line)
        return line.result;
    // The circle stays on the pointer's side of the line. For the x axis, a radius of 3 and a
    // pointer at (4, 1), the centre goes to (4, 3). A pointer exactly on the line counts as the
    // positive side.
    const double offset = line->SignedDistanceTo(pos) >= 0 ? radius : -radius;
    const Vec2 centre = line->Foot(pos) + offset * Perpendicular(line->dir);
    // The locus passed on is the parallel to the parent through the new centre.
    return OfferCandidate<ZUKSktTangencyLnCirCst>(out, *this, TypedCircleAccess, parent, centre, centre.data(),
                                                  line->dir.data());
}

HRESULT ZUKSktAssistantCircle::GetConstraint(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                                             ZUKSktConstraint*& cst)
{
    // The third grip is the arc's end, and its directions need both the centre and the start.
    if (_CurrentGP != 3 || !_Center.pos || !_Start.pos)
        return E_FAIL;
    const InternalSearch search(*this, model, manager);
    if (search.IsPointless(*_Start.pos))
        return E_FAIL;

    const Vec2 centre = *_Center.pos;
    const Vec2 spoke = *_Start.pos - centre;
    Vec2 snapped;
    // The snap works on lines through the centre, so `snapped` lies on a direction but not
    // necessarily at the distance of the start.
    const double turn = Toolbox::SnapOnRotatedLine(centre.data(), spoke.data(), search.Pointer().data(),
                                                   search.Tolerance(), snapped.data(), CanonicSteps, ZUKPI);

    // The last of those lines is the start's own: its far half is the half turn, its near half no arc at all.
    if (turn == 0 || AngleBetween(spoke, snapped - centre) <= Tolerances::GetAngle())
        return S_FALSE;
    return search.Propose(StartAccess, snapped, cst);
}

HRESULT ZUKSktAssistantCircle::CreateModelConstraint(const ZUKSktConstraint&, ZUKListValZUKBaseUnknown_var*)
{
    // A failure code, unlike the S_FALSE that the three point circle returns from the same method.
    return E_NOTIMPL;
}
