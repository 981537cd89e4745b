/*
 * Turns positions on the sketch plane into viewer events for the father command, and answers
 * requests about them. `Move` and `Click` go through `Aim`, which builds the pick ray and stores
 * the event in the viewer's mouse device before it is sent. Requests arrive in
 * `SendCommandSpecificObject`, which finds the event with `FindEvent` and picks along its ray, not
 * at its pixel. A viewpoint callback keeps the set of visible elements up to date.
 */
#include "view/standin/Pointer.h"

#include <ZUKManipulator.h>

#include <algorithm>
#include <numbers>

namespace plexor
{

namespace
{

/// Of the things under the pointer, a lower rank is picked first whatever the distances.
enum class PickRank
{
    // The order of declaration matters, since `IsBetter` compares these values: a point 3 units
    // away beats a curve at distance 0.
    Point,
    Curve,
    Axis,
    Background
};

struct Hit
{
    PickRank rank;
    double distance;
    ZUKHandle<ZUKPathElement> path;
};

bool IsBetter(const Hit& a, const Hit& b)
{
    return a.rank != b.rank ? a.rank < b.rank : a.distance < b.distance;
}

} // namespace

Pointer::Pointer(ZUKCommand* father, ZUK3DViewer& viewer, Sketch& sketch, const ZUKMathPlane& plane)
    : ZUKCommand(father, "Pointer"), _Viewer(&viewer), _Sketch(&sketch), _Plane(plane), _Visible(sketch)
{
    AddCallback(viewer.GetMainViewpoint(), ZUKViewpoint::VIEWPOINT_MODIFIED(),
                [this](ZUKBaseUnknown*, ZUKNotification*) { FollowViewpoint(); });
    // The callback answers later changes only, so the first window has to be set here.
    FollowViewpoint();
}

void Pointer::Move(Vec2 position, int modifier)
{
    SendNotification(GetFather(), ZUKNew<ZUKVueNotification>(Aim(position, modifier)));
}

void Pointer::Click(Vec2 position, int modifier)
{
    SendNotification(GetFather(), ZUKNew<ZUKActivate>(Aim(position, modifier)));
}

void Pointer::Drop()
{
    // Carries no viewer event, so a request about it falls back on the one that `Aim` stored last.
    SendNotification(GetFather(), ZUKNew<ZUKEndManipulate>());
}

ZUKHandle<ZUKViewerEvent> Pointer::Aim(Vec2 position, int modifier)
{
    ZUK3DViewpoint* viewpoint = _Viewer->GetMain3DViewpoint();
    const ZUKCamera& camera = viewpoint->GetCamera();
    const Vec3 point = _Plane.EvalPoint(position);
    // The sketch point is the middle of the ray. In perspective the ray starts at the eye; in
    // parallel it starts `focus` before the point. With the default camera, a point at z = 0 gets
    // a ray from z = 1000 to z = -1000.
    const Vec3 approach =
        camera.projection == ZUKProjectionType::Perspective ? point - camera.eye : camera.focus * camera.sight;

    auto event = ZUKNew<ZUKViewerEvent>(
        _Viewer, viewpoint,
        ZUKNew<ZUKMouseEvent>(viewpoint->ComputePixelFromModel(point, _Viewer->GetSupport()), modifier),
        ZUKNew<ZUKIndicationSegment>(point - approach, point + approach));
    _Viewer->GetMouseDevice().SetCurrentEvent(event);
    return event;
}

ZUKBaseUnknown_var Pointer::SendCommandSpecificObject(const char* className, ZUKNotification* notification)
{
    ZUKViewerEvent* event = FindEvent(notification);
    if (!event || !className)
        return nullptr;

    const std::string_view wanted = className;
    if (wanted == ZUKIndicationSegment::ClassName())
        return event->GetRay();
    if (wanted == ZUKMouseEvent::ClassName())
        return ZUKSysDynamicCast<ZUKMouseEvent>(event->GetDeviceEvent());
    if (wanted == ZUKVisibleElement::ClassName())
        return GetVisibleElements(notification);
    if (wanted == ZUKTransformationNotification::ClassName())
        return ZUKNew<ZUKTransformationNotification>(event);
    if (wanted == ZUKManipulator::PickAllUnder)
        return Pick(*event);
    // Null when nothing was hit, because an index out of range gives null.
    if (wanted == ZUKPathElement::ClassName())
        return (*Pick(*event))[0];
    return nullptr;
}

void Pointer::FollowViewpoint()
{
    _Visible.SetWindow(_Viewer->GetMain3DViewpoint()->GetViewVolume(_Viewer->GetSupport()), _Plane);
}

ZUKViewerEvent* Pointer::FindEvent(ZUKNotification* notification) const
{
    // Clicks and path requests derive from `ZUKVueNotification` too, so nested wrappers are peeled
    // off until something else, or null, remains.
    while (const auto* wrapper = ZUKSysDynamicCast<ZUKVueNotification>(notification))
        notification = wrapper->GetDataNotification();
    auto* event = ZUKSysDynamicCast<ZUKViewerEvent>(notification);
    return event ? event : _Viewer->GetMouseDevice().GetCurrentEvent();
}

ZUKHandle<ZUKVisibleElement> Pointer::GetVisibleElements(ZUKNotification* notification)
{
    const auto* request = ZUKSysDynamicCast<ZUKRequestNotification>(notification);
    // A request without a path passes; one whose leaf is not this sketch gets null rather than an
    // empty set.
    if (request && request->GetPath() && !_Sketch->IsEqual(request->GetPath()->GetLeaf()))
        return nullptr;
    return ZUKNew<ZUKVisibleElement>(_Visible.GetPaths());
}

ZUKHandle<ZUKSO> Pointer::Pick(const ZUKViewerEvent& event)
{
    constexpr double Grazing = 1e-9;
    const ZUKIndicationSegment* ray = event.GetRay();
    Vec2 position;
    double along = 0;
    if (!ray ||
        Intersect(_Plane, {ray->GetStartPoint(), ray->GetDirection()}, position.x(), position.y(), along, Grazing) != 1)
        return ZUKNew<ZUKSO>();

    // As far as the corners of the pick window.
    const double reach = std::numbers::sqrt2 * _Viewer->GetPickWindowSize() *
                         _Viewer->GetMain3DViewpoint()->GetPixelSize(_Plane.EvalPoint(position), _Viewer->GetSupport());
    std::vector<Hit> hits;
    const auto tryElement = [&](SketchGeometry& element, PickRank rank)
    {
        // An element exactly at `reach` still counts. With the default window of 4 pixels, that is
        // about 5.66 pixels, converted to model length at the picked point.
        if (const double distance = element.GetDistance(position); distance <= reach)
            hits.push_back({rank, distance, _Visible.PathTo(element)});
    };
    for (SketchGeometry* element : _Visible.GetElements())
        tryElement(*element, element->GetKind() == GeometryKind::Point ? PickRank::Point : PickRank::Curve);
    // The axes are tried even when they are not among the visible elements.
    tryElement(_Sketch->GetHAxis(), PickRank::Axis);
    tryElement(_Sketch->GetVAxis(), PickRank::Axis);

    // What lies behind the sketch is seen where its image would be.
    for (const Sketch::Projection& projection : _Sketch->GetProjections())
    {
        // The distance is to the image in the sketch, but the path names the source.
        if (const double distance = projection.image->GetDistance(position); distance <= reach)
            hits.push_back({PickRank::Background, distance, ZUKNew<ZUKPathElement>(projection.source)});
    }

    // Being stable, the sort leaves equal hits in the order tried above.
    std::stable_sort(hits.begin(), hits.end(), IsBetter);
    auto paths = ZUKNew<ZUKSO>();
    // `AddElement` turns down a path already in the set, so a repeated one keeps its best place.
    for (const Hit& hit : hits)
        paths->AddElement(hit.path);
    return paths;
}

} // namespace plexor
