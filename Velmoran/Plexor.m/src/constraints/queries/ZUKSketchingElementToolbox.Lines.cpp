/*
 * Builds the constraint of a requested kind for a shape accessed as a line, against one parent
 * element. GetCstOnLineAccess has the request checked and the shape's line read, then hands that
 * line's origin to the builder for the kind. Apart from the one that starts at a grip point's
 * root, the builders keep the line through this origin and look for the direction the parent
 * imposes on it. S_FALSE covers a kind not handled here and geometry that admits no such line.
 */
#include "constraints/ZUKSktLineicConstraint.h"
#include "constraints/queries/CandidateRequest.h"
#include "geometry/CurveEvaluation.h"

#include <ZUKIGripPointGeometry.h>
#include <ZUKISktGripPointModifier.h>

using namespace plexor;

namespace
{

using Kind = ZUKSktConstraintType;

/// `S_FALSE` when there is no direction.
HRESULT GiveLine(const CandidateRequest& request, Vec2 origin, const std::optional<Vec2>& dir)
{
    return dir ? request.GiveOnLine<ZUKSktLineicConstraint>({origin, *dir}) : S_FALSE;
}

std::optional<Vec2> DirectionOf(const std::optional<Vec2>& derivative)
{
    // The length test comes before Normalized, so a zero derivative yields no direction instead of
    // a division by zero.
    return derivative && Norm2(*derivative) > 0 ? std::optional(Normalized(*derivative)) : std::nullopt;
}

HRESULT BuildCollinear(const CandidateRequest& request, Vec2 origin)
{
    const auto line = ReadLine(request.parent);
    if (!line)
        return line.result;
    // The line is held at its origin, so taking over the parent's direction makes the two
    // collinear only if the origin already lies on the parent within the resolution.
    return line->DistanceTo(origin) < Tolerances::GetResolution() ? GiveLine(request, origin, line->dir) : S_FALSE;
}

HRESULT BuildOnSupport(const CandidateRequest& request, Vec2 origin)
{
    const auto point = ReadPoint(request.parent);
    // Only a parent that is not a point is tried as a line. A point that fails to be read returns
    // its own result below.
    if (point.IsOfAnotherKind())
        return BuildCollinear(request, origin);
    return point ? GiveLine(request, origin, DirectionBetween(origin, *point)) : point.result;
}

HRESULT BuildParallel(const CandidateRequest& request, Vec2 origin)
{
    const auto line = ReadLine(request.parent);
    return line ? GiveLine(request, origin, line->dir) : line.result;
}

HRESULT BuildNormalToCurve(const CandidateRequest& request, Vec2 origin, QVDCurve2D& curve)
{
    // A curve can have several normals through the origin, so the parameter under the pointer goes
    // in as the hint for the projection.
    const auto hint = ParameterOf(curve, request.Pointer());
    double parameter = 0;
    if (!hint || FAILED(curve.GetParamsFromPoints(1, origin.data(), &*hint, nullptr, &parameter, nullptr)))
        return S_FALSE;
    const auto foot = PointAt(curve, parameter);
    const auto tangent = DirectionOf(DerivativeAt(curve, parameter));
    if (!foot || !tangent)
        return S_FALSE;

    // An origin that lies on the curve has no direction to its foot, so the normal is then the
    // tangent turned by a right angle.
    const auto toFoot = DirectionBetween(origin, *foot);
    if (!toFoot)
        return GiveLine(request, origin, Perpendicular(*tangent));
    // The foot found need not be that of a true normal, for instance at the end of a curve, so the
    // right angle is checked before the line is given.
    return ArePerpendicular(*tangent, *toFoot) ? GiveLine(request, *foot, toFoot) : S_FALSE;
}

// Tries the parent as a line, then as a circle, then as a general curve. A normal of a circle
// passes through its centre, so the first two cases need no projection.
HRESULT BuildPerpendicular(const CandidateRequest& request, Vec2 origin)
{
    if (const auto line = ReadLine(request.parent); !line.IsOfAnotherKind())
        return line ? GiveLine(request, origin, Perpendicular(line->dir)) : line.result;
    if (const auto circle = ReadCircle(request.parent); !circle.IsOfAnotherKind())
        return circle ? GiveLine(request, origin, DirectionBetween(origin, circle->centre)) : circle.result;
    const auto curve = ZUKQuery<QVDCurve2D>(request.parent);
    return curve ? BuildNormalToCurve(request, origin, *curve) : S_FALSE;
}

/// The caller has already put the pointer on the horizontal or the vertical.
HRESULT BuildHorizontalOrVertical(const CandidateRequest& request, Vec2 origin)
{
    // With the origin at (0, 0), a pointer at (0, 5) differs in y and gives the vertical; one at
    // (5, 0) gives the horizontal, as does a pointer on the origin itself.
    const bool vertical = std::abs(request.Pointer().y() - origin.y()) >= Tolerances::GetEpsgWithScale();
    const Vec2 dir = vertical ? Vec2(0, 1) : Vec2(1, 0);
    return request.Give<ZUKSktLineicConstraint>(request.Pointer(), origin.data(), dir.data());
}

/// Of the two tangents through `origin`, the one that passes nearer the pointer.
std::optional<Vec2> TangentThrough(Vec2 origin, const Circle2& circle, Vec2 pointer)
{
    // The squared length of the tangent from `origin` to its contact. With radius 3 and the origin
    // 5 away from the centre it is 25 - 9 = 16, so the contact is 4 away.
    const double power = Distance2(circle.centre, origin) - Square(circle.radius);
    if (power <= Tolerances::GetResolution2())
    {
        // No tangent passes through a point inside the circle. On the circle the two tangents
        // merge into one, at right angles to the radius.
        const bool onCircle = circle.DistanceTo(origin) < Tolerances::GetResolution();
        return onCircle ? DirectionOf(Perpendicular(origin - circle.centre)) : std::nullopt;
    }

    const double length = std::sqrt(power);
    int count = 0;
    double contacts[4] = {};
    // Both contacts lie at `length` from `origin`, so they are where the circle meets a second one
    // of that radius around `origin`.
    if (Geometry::IntersectCirCir(circle.centre.data(), circle.radius, origin.data(), length, count, contacts) != S_OK)
        return std::nullopt;
    if (count != 2)
        return std::nullopt;

    // Dividing by `length` is enough to get a unit vector, because that is the distance from
    // `origin` to either contact.
    const Line2 first{origin, (Vec2(contacts) - origin) / length};
    const Line2 second{origin, (Vec2(contacts + 2) - origin) / length};
    return first.DistanceTo(pointer) < second.DistanceTo(pointer) ? first.dir : second.dir;
}

HRESULT BuildTangent(const CandidateRequest& request, Vec2 origin)
{
    if (const auto circle = ReadCircle(request.parent); !circle.IsOfAnotherKind())
        return circle ? GiveLine(request, origin, TangentThrough(origin, *circle, request.Pointer())) : circle.result;

    Vec2 derivative;
    Vec2 contact;
    if (Geometry::ComputeTgtToCrvThruPt(request.parent, origin.data(), nullptr, request.pos, derivative.data(), nullptr,
                                        contact.data()) != S_OK)
        return E_NOINTERFACE; // what the parent answered as a circle
    const auto dir = DirectionOf(derivative);
    if (!dir)
        return S_FALSE;
    // The constraint is placed at the pointer's foot on the tangent, and its line is anchored at
    // the contact instead of the shape's origin.
    return request.Give<ZUKSktLineicConstraint>(Line2{origin, *dir}.Foot(request.Pointer()), contact.data(),
                                                dir->data());
}

/// The line from the root of the current grip point through the pointer.
HRESULT BuildFromRoot(const CandidateRequest& request)
{
    const auto gripPoints = ZUKQuery<ZUKIGripPointGeometry>(&request.shape);
    const auto modifier = ZUKQuery<ZUKISktGripPointModifier>(&request.shape);
    if (!gripPoints || !modifier)
        return E_NOINTERFACE;

    int current = 0;
    // Without a current grip point there is no root to start from, which counts as no candidate
    // and not as an error.
    if (gripPoints->GetCurrentGP(&current) != S_OK)
        return S_FALSE;
    Vec2 root;
    const HRESULT result = modifier->GetRootData(current, root.data(), nullptr);
    return result == S_OK ? GiveLine(request, root, DirectionBetween(root, request.Pointer())) : result;
}

} // namespace

HRESULT ZUKSketchingElementToolbox::GetCstOnLineAccess(ZUKISketchingElement& element, int access,
                                                       ZUKSktConstraintType kind, const double pos[2], IUnknown* p1,
                                                       IUnknown*, ZUKSktConstraint** out)
{
    const CandidateRequest request{element, access, kind, pos, p1, out};
    Line2 line;
    // The callback fills `line`, so the builders may use it only after S_OK.
    const HRESULT result =
        request.Check([&] { return element.GetLineData(access, pos, line.origin.data(), line.dir.data()); });
    if (result != S_OK)
        return result;

    switch (kind)
    {
    case Kind::OnSupport:
        return BuildOnSupport(request, line.origin);
    // Unlike OnSupport, this kind does not accept a point as parent.
    case Kind::OnCurve:
        return BuildCollinear(request, line.origin);
    case Kind::Perpendicular:
        return BuildPerpendicular(request, line.origin);
    case Kind::Parallel:
        return BuildParallel(request, line.origin);
    case Kind::Internal:
        return BuildHorizontalOrVertical(request, line.origin);
    case Kind::Tangent:
        return BuildTangent(request, line.origin);
    case Kind::OnReferenceLine:
        return BuildFromRoot(request);
    default:
        return S_FALSE;
    }
}
