/*
 * Builds the constraint of a requested kind for a shape accessed as a point, against one parent
 * element. GetCstOnPtAccess checks the request and picks a builder, which reads the parent as a
 * point, line, circle, curve or pair of ends and derives a position or a guiding line from it.
 * Where the parent leaves a choice, the pointer or the shape's own point decides.
 */
#include "constraints/ZUKSktCoincidentCurve.h"
#include "constraints/ZUKSktCoincidentPoint.h"
#include "constraints/ZUKSktLineicConstraint.h"
#include "constraints/queries/CandidateRequest.h"

using namespace plexor;

namespace
{

using Kind = ZUKSktConstraintType;

HRESULT BuildAlignment(const CandidateRequest& request, Vec2 dir)
{
    // The alignment line runs through the parent point, or through the centre if the parent has
    // one.
    const auto point = ReadPointOrCentre(request.parent);
    return point ? request.GiveOnLine<ZUKSktCalloutConstraint>({*point, dir}) : point.result;
}

HRESULT BuildOnNormal(const CandidateRequest& request)
{
    const auto line = ReadLine(request.parent);
    if (!line)
        return line.result;
    const auto ends = ReadEnds(request.parent);
    if (!ends)
        return ends.result;

    const Vec2 pointer = request.Pointer();
    Vec2 root = ends->NearerTo(pointer);
    // The middle wins only when it is strictly nearer than both ends. With ends (0, 0) and (10, 0)
    // and the pointer at (4, 3), the squared distances are 25 to the nearer end and 10 to the
    // middle, so the normal starts at (5, 0).
    if (OffersMiddleNormal() && Distance2(pointer, ends->Middle()) < Distance2(pointer, root))
        root = ends->Middle();
    return request.GiveOnLine<ZUKSktCalloutConstraint>({root, Perpendicular(line->dir)});
}

HRESULT BuildOnCurve(const CandidateRequest& request)
{
    const auto giveAt = [&](const std::optional<Vec2>& foot)
    { return foot ? request.Give<ZUKSktCoincidentCurve>(*foot) : S_FALSE; };

    // A line or circle that fails to be read returns its own result; only a parent of another kind
    // moves on to the next test.
    if (const auto line = ReadLine(request.parent); !line.IsOfAnotherKind())
        return line ? giveAt(line->Foot(request.Pointer())) : line.result;
    if (const auto circle = ReadCircle(request.parent); !circle.IsOfAnotherKind())
        return circle ? giveAt(FootOn(*circle, request.Pointer())) : circle.result;
    const auto curve = ZUKQuery<QVDCurve2D>(request.parent);
    return curve ? giveAt(FootOn(*curve, request.Pointer())) : E_NOINTERFACE;
}

HRESULT BuildMiddle(const CandidateRequest& request)
{
    const auto ends = ReadEnds(request.parent);
    return ends ? request.Give<ZUKSktCoincidentPoint>(ends->Middle()) : ends.result;
}

HRESULT BuildEndPoint(const CandidateRequest& request)
{
    const auto ends = ReadEnds(request.parent);
    if (!ends)
        return ends.result;

    Vec2 point;
    // The nearer end is chosen from the point the shape takes for this position, which may differ
    // from the pointer.
    const HRESULT result = request.shape.GetPointData(request.access, request.pos, point.data());
    return result == S_OK ? request.Give<ZUKSktCoincidentPoint>(ends->NearerTo(point)) : result;
}

HRESULT BuildCoincident(const CandidateRequest& request)
{
    const auto point = ReadPointOrCentre(request.parent);
    return point ? request.Give<ZUKSktCoincidentPoint>(*point) : point.result;
}

HRESULT BuildAlongReference(const CandidateRequest& request)
{
    const auto line = ReadLine(request.parent);
    // The parent lends only its direction; the line itself runs through the pointer.
    return line ? request.GiveOnLine<ZUKSktLineicConstraint>({request.Pointer(), line->dir}) : S_FALSE;
}

} // namespace

HRESULT ZUKSketchingElementToolbox::GetCstOnPtAccess(ZUKISketchingElement& element, int access,
                                                     ZUKSktConstraintType kind, const double pos[2], IUnknown* p1,
                                                     IUnknown*, ZUKSktConstraint** out)
{
    const CandidateRequest request{element, access, kind, pos, p1, out};
    // Null outputs suffice here, since the call only has to tell whether the access yields a
    // point.
    const HRESULT result = request.Check([&] { return element.GetPointData(access, nullptr, nullptr); });
    if (result != S_OK)
        return result;

    switch (kind)
    {
    case Kind::HorizontalAlignment:
        return BuildAlignment(request, {1, 0});
    case Kind::VerticalAlignment:
        return BuildAlignment(request, {0, 1});
    case Kind::NormalAtEndPoint:
        return BuildOnNormal(request);
    case Kind::OnSupport:
    case Kind::OnCurve:
        return BuildOnCurve(request);
    case Kind::Middle:
        return BuildMiddle(request);
    case Kind::EndPoint:
        return BuildEndPoint(request);
    case Kind::Coincident:
        return BuildCoincident(request);
    case Kind::OnReferenceLine:
        return BuildAlongReference(request);
    default:
        return S_FALSE;
    }
}
