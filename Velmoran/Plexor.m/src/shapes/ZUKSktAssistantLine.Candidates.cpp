/*
 * Finds the constraints that a line being sketched could take on, and where the pointer has to go
 * to satisfy them. GetPossibleCst checks the type against the parent and then splits by access:
 * the two ends and the line through the start go to the shared toolbox, while the line of fixed
 * direction and the mirrored end are worked out here. Horizontal and vertical need no parent and
 * go through GetConstraint, with CreateModelConstraint making them in the model.
 */
#include <ZUKSktAssistantLine.h>

#include "Assertions.h"
#include "constraints/ZUKSktCoincidentPoint.h"
#include "constraints/ZUKSktLineicConstraint.h"
#include "constraints/queries/CandidateRequest.h"
#include "constraints/queries/ElementGeometry.h"
#include "shapes/InternalCandidate.h"
#include "shapes/ShapeGeometry.h"

#include <ZUKSketchingElementToolbox.h>

using namespace plexor;

namespace
{

using Type = ZUKSktConstraintType;

/// The point of the parent on which a candidate of that type puts a point that is now at `from`.
Reading<Vec2> FindTarget(Type type, IUnknown* parent, Vec2 from)
{
    if (type == Type::Coincident)
    {
        // A parent that is a point returns here even if reading it failed, with that failure as
        // the result. Only a parent of another kind is tried as a circle, whose centre is then the
        // target.
        if (const auto point = ReadPoint(parent); !point.IsOfAnotherKind())
            return point;
        const auto circle = ReadCircle(parent);
        return {circle->centre, circle.result};
    }
    if (type != Type::Middle && type != Type::EndPoint)
        return {{}, S_FALSE};

    const auto ends = ReadEnds(parent);
    // The result of the reading travels with the point, so the caller can tell a failed read
    // before using the target.
    return {type == Type::Middle ? ends->Middle() : ends->NearerTo(from), ends.result};
}

} // namespace

HRESULT ZUKSktAssistantLine::GetPossibleCst(int access, Type type, const double pos[2], IUnknown* parent1,
                                            IUnknown* parent2, ZUKSktConstraint** out)
{
    using Toolbox = ZUKSketchingElementToolbox;

    if (!out)
        return AssertOnPointer("Invalid Argument");
    if (const HRESULT result = Toolbox::CheckTypeAndParentCompliance(type, this, parent1, nullptr); result != S_OK)
        return result;
    if (!pos)
        return E_FAIL;

    switch (access)
    {
    case StartAccess:
    case EndAccess:
        if (type == Type::OnReferenceLine && !AcceptsReferenceLine(parent1))
            return S_FALSE;
        return Toolbox::GetCstOnPtAccess(*this, access, type, pos, parent1, parent2, out);
    case LineAccess:
        // The pointer gives only the second point of this line, so without a start there is no
        // line to constrain.
        return _Start.pos ? Toolbox::GetCstOnLineAccess(*this, access, type, pos, parent1, parent2, out) : S_FALSE;
    case FixedDirectionAccess:
        return GetCstOnFixedDirection(type, pos, parent1, out);
    case MirrorAccess:
        return GetCstOnMirror(type, pos, parent1, out);
    default:
        return S_FALSE;
    }
}

/// The point of a horizontal or vertical line can be measured only across that line.
bool ZUKSktAssistantLine::AcceptsReferenceLine(IUnknown* parent) const
{
    if (!FollowsAxis())
        return true;

    const auto reference = ReadLine(parent);
    if (!reference)
        return false;
    // A distance is measured square to its reference, so the reference must run parallel to the
    // line. For a horizontal line a reference along (1, 0) has nothing across and is accepted; one
    // along (0, 1) has 1 and is refused.
    const double across = _LineType == LineType::Horizontal ? reference->dir.y() : reference->dir.x();
    return std::abs(across) < Tolerances::GetEpsilonWithScale();
}

/// The line keeps its direction and shifts until it passes through a point or touches a circle.
HRESULT ZUKSktAssistantLine::GetCstOnFixedDirection(Type type, const double pos[2], IUnknown* parent,
                                                    ZUKSktConstraint** out)
{
    if (!parent)
        return AssertOnPointer("Invalid Argument");

    Line2 line;
    HRESULT result = GetLineData(FixedDirectionAccess, pos, line.origin.data(), line.dir.data());
    if (result != S_OK)
        return result;

    if (type == Type::OnSupport)
    {
        const auto point = ReadPoint(parent);
        result = point.result;
        // Only the origin moves, onto the parent point; the direction stays as it was.
        line.origin = *point;
    }
    else if (type == Type::Tangent)
    {
        const auto circle = ReadCircle(parent);
        result = circle.result;
        line = TangentParallelTo(line, *circle);
    }
    else
        return S_FALSE;

    if (result != S_OK)
        return result;
    // The pointer is moved to the nearest place on the shifted line. With a horizontal direction,
    // a parent point at (0, 3) and the pointer at (5, 1), the candidate sits at (5, 3).
    return OfferCandidate<ZUKSktLineicConstraint>(out, *this, FixedDirectionAccess, parent, type, line.Foot(Vec2(pos)),
                                                  line.origin.data(), line.dir.data());
}

/// The constraint is on the far end, but a candidate places the pointer: everything is mirrored back.
HRESULT ZUKSktAssistantLine::GetCstOnMirror(Type type, const double pos[2], IUnknown* parent, ZUKSktConstraint** out)
{
    Vec2 farEnd;
    // This also fails when there is no start or the pointer lies on it, so the steps below can
    // rely on a start to mirror about.
    if (const HRESULT result = GetPointData(MirrorAccess, pos, farEnd.data()); result != S_OK)
        return result;

    if (type == Type::HorizontalAlignment || type == Type::VerticalAlignment)
    {
        const auto point = ReadPoint(parent);
        if (!point)
            return point.result;
        const Line2 alignment{*point, type == Type::HorizontalAlignment ? Vec2(1, 0) : Vec2(0, 1)};
        // With the start at (2, 2) and the pointer at (5, 3) the far end is (-1, 1). Aligned
        // horizontally with a point at (7, 4) it moves to (-1, 4), and mirroring that puts the
        // pointer at (5, 0). The direction needs no mirroring, since reflection in a point only
        // reverses it.
        const Vec2 position = Mirror(alignment.Foot(farEnd));
        return OfferCandidate<ZUKSktLineicConstraint>(out, *this, MirrorAccess, parent, type, position, position.data(),
                                                      alignment.dir.data());
    }

    // The nearer end point is chosen as seen from the far end, not from the pointer.
    const auto target = FindTarget(type, parent, farEnd);
    if (!target)
        return target.result;
    return OfferCandidate<ZUKSktCoincidentPoint>(out, *this, MirrorAccess, parent, type, Mirror(*target));
}

HRESULT ZUKSktAssistantLine::GetConstraint(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                                           ZUKSktConstraint*& cst)
{
    if (const HRESULT result = CheckInternalDetection(); result != S_OK)
        return result;
    // A line that follows an axis has its direction already, so there is nothing to propose for
    // it.
    if (_CurrentGP != 2 || FollowsAxis() || !_Start.pos)
        return E_FAIL;

    const InternalSearch search(*this, model, manager);
    return search.ProposeHorizontalOrVertical(LineAccess, *_Start.pos, InternalSearch::Reach::GridStep, cst);
}

HRESULT ZUKSktAssistantLine::CreateModelConstraint(const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created)
{
    return _Start.pos ? CreateHorizontalOrVertical(*_Start.pos, cst, created) : AssertOnPointer();
}
