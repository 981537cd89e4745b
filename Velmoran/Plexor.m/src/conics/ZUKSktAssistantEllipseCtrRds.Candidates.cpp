#include <ZUKSktAssistantEllipseCtrRds.h>

#include "constraints/ZUKSktCoincidentPoint.h"
#include "constraints/queries/CandidateRequest.h"

using namespace plexor;

namespace
{

using Type = ZUKSktConstraintType;

Reading<Vec2> Failure(HRESULT result)
{
    return {{}, result};
}

/// The first wins only when it is strictly nearer.
Vec2 Nearer(Vec2 point, Vec2 first, Vec2 second)
{
    return Distance2(point, first) < Distance2(point, second) ? first : second;
}

Reading<Vec2> Crossing(const Line2& axis, const Line2& line)
{
    int count = 0;
    Vec2 point;
    Geometry::IntersectLnLn(axis.origin.data(), axis.dir.data(), line.origin.data(), line.dir.data(), count,
                            point.data());
    return {point, count == 1 ? S_OK : E_FAIL};
}

Reading<Vec2> Crossing(const Line2& axis, const Circle2& circle, Vec2 near)
{
    int count = 0;
    double points[4] = {};
    Geometry::IntersectLnCir(axis.origin.data(), axis.dir.data(), circle.centre.data(), circle.radius, count, points);
    return {Nearer(near, Vec2(points), Vec2(points + 2)), count == 2 ? S_OK : E_FAIL};
}

/// The place on the major axis where a focus, now at `focus`, has that relation to the parent.
Reading<Vec2> PlaceFocus(const Line2& axis, Vec2 focus, Type type, IUnknown* parent)
{
    if (!parent)
        return Failure(E_FAIL);

    if (type == Type::HorizontalAlignment || type == Type::VerticalAlignment)
    {
        const Reading<Vec2> point = ReadPoint(parent);
        return point ? Crossing(axis, {*point, type == Type::HorizontalAlignment ? Vec2(1, 0) : Vec2(0, 1)}) : point;
    }
    if (type != Type::OnCurve)
        return Failure(E_FAIL);

    if (const Reading<Circle2> circle = ReadCircle(parent))
        return Crossing(axis, *circle, focus);
    const Reading<Line2> line = ReadLine(parent);
    return line ? Crossing(axis, *line) : Failure(line.result);
}

/// The end of the major axis, on the pointer's side, of the ellipse with that focus and minor radius.
std::optional<Vec2> GetMajorEnd(Vec2 centre, Vec2 focus, double minor, Vec2 pointer)
{
    const std::optional<Vec2> direction = DirectionBetween(centre, Nearer(pointer, 2 * centre - focus, focus));
    if (!direction)
        return std::nullopt;
    return centre + std::hypot(minor, Distance(centre, focus)) * *direction;
}

/// Takes the pointer onto the ellipse with that major axis and focus, along the bisector of its directions to the foci.
std::optional<Vec2> GetPointOnEllipse(Vec2 centre, Vec2 majorAxis, Vec2 focus, Vec2 pointer)
{
    const double minor2 = Norm2(majorAxis) - Distance2(centre, focus);
    const std::optional<Vec2> toFocus = DirectionBetween(pointer, focus);
    const std::optional<Vec2> toOtherFocus = DirectionBetween(pointer, 2 * centre - focus);
    if (centre == focus || !(minor2 > 0) || !toFocus || !toOtherFocus)
        return std::nullopt;

    // In this frame the ellipse is the unit circle.
    const auto scaled = [&](Vec2 v)
    { return Vec2(Dot(majorAxis, v) / Norm2(majorAxis), Cross(Normalized(majorAxis), v) / std::sqrt(minor2)); };

    const Vec2 bisector = *toFocus + *toOtherFocus;
    if (Norm(bisector) < Tolerances::GetAngle())
        return std::nullopt;

    const Vec2 start = scaled(pointer - centre);
    const Vec2 step = scaled(bisector);
    const double discriminant = Norm2(step) - Square(Cross(start, step));
    if (!(discriminant >= 0))
        return std::nullopt;

    const Vec2 middle = pointer - Dot(start, step) / Norm2(step) * bisector;
    const Vec2 half = std::sqrt(discriminant) / Norm2(step) * bisector;
    return Nearer(pointer, middle + half, middle - half);
}

} // namespace

HRESULT ZUKSktAssistantEllipseCtrRds::BuildCandidate(const CandidateRequest& request)
{
    const bool isFocus = request.access == FirstFocusAccess || request.access == SecondFocusAccess;
    return isFocus ? BuildFocusCandidate(request) : LiveCurveShape::BuildCandidate(request);
}

HRESULT ZUKSktAssistantEllipseCtrRds::BuildTangency(const CandidateRequest& request)
{
    return request.HandTo(ZUKSketchingElementToolbox::GetCstOnEllipseAccess);
}

/// The candidate is on the focus, but its position is the one that the current grip point must take for it.
HRESULT ZUKSktAssistantEllipseCtrRds::BuildFocusCandidate(const CandidateRequest& request)
{
    const std::optional<Form> form = ReadForm();
    if (!KnowsMinorRadius() || !form)
        return S_FALSE;
    Vec2 present;
    if (const HRESULT result = GetPointData(request.access, request.pos, present.data()); result != S_OK)
        return result;

    const Reading<Vec2> focus =
        PlaceFocus({form->centre, Normalized(form->axis)}, present, request.kind, request.parent);
    if (!focus)
        return focus.result;

    const std::optional<Vec2> position =
        _CurrentGP == 2 ? GetMajorEnd(form->centre, *focus, *_ParamList.TypedValue(MinorRadiusParam), request.Pointer())
                        : GetPointOnEllipse(form->centre, form->axis, *focus, request.Pointer());
    return position ? request.Give<ZUKSktCoincidentPoint>(*position) : E_FAIL;
}

std::optional<Vec2> ZUKSktAssistantEllipseCtrRds::GetFocusEllipse(Vec2 pos) const
{
    // With a typed minor radius the pointer gives the major axis; without one, the minor radius.
    std::optional<double> minor = _ParamList.TypedValue(MinorRadiusParam);
    const std::optional<Vec2> majorEnd = minor ? pos : _MajorPoint.pos;
    if (!majorEnd)
        return std::nullopt;
    if (!minor)
        minor = ComputeMinorRadius(pos);

    const Vec2 axis = *majorEnd - *_Center.pos;
    if (!minor || !(Norm(axis) >= *minor))
        return std::nullopt;
    return *_Center.pos + std::sqrt(1 - Square(*minor / Norm(axis))) * axis;
}
