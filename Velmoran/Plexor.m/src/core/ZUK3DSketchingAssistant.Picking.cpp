/*
 * Turns a pointer notification into data for the constraint search: a position on the sketch
 * plane, a tolerance in the same units, and the element paths worth considering. Position and
 * tolerance come from cutting sight lines with _Plane, while the paths come from requests sent to
 * the event's sender. Picked elements go to the agent's model and, according to _Background and
 * _FlyOver, into stacks reached through GetUniqueInstance. DecodeFarElems merges those stacks into
 * the visible elements, so a pick must come before it to count for the same event.
 */
#include "core/ZUK3DSketchingAssistant.h"

#include "Assertions.h"
#include "core/PickRay.h"
#include "core/TraceAddress.h"

#include <ZUKEnvironment.h>
#include <ZUKI2DWFGeometry.h>
#include <ZUKIAlias.h>
#include <ZUKISktTransientGeom2D.h>
#include <ZUKManipulator.h>
#include <ZUKNotifSenderDecorator.h>
#include <ZUKSketchingAssistantModel.h>
#include <ZUKSktAssistantToolbox.h>
#include <ZUKSktDecoderToolbox.h>
#include <ZUKSktFarElementStack.h>
#include <ZUKSktFlyOverFarElementStack.h>
#include <ZUKViewer.h>

using namespace plexor;

namespace
{

constexpr int StackCapacity = 5;
constexpr int FlyOverStackCapacity = 1;

/// How much farther than the pick window the search reaches. Replayed tests were recorded without that margin.
double PickFactor()
{
    // Both switches are static locals, set up once on the first call. The factor is 1.0 only with
    // KOJ_ODT_IN on and SKETCHER_DEV off; with both on it is 1.5 again.
    static const ZUKEnvSwitch replayedTest("KOJ_ODT_IN");
    static const ZUKEnvSwitch development("SKETCHER_DEV");
    return replayedTest && !development ? 1.0 : 1.5;
}

std::string Dump(const ZUKPathElement* path)
{
    std::string text = ZUKFormat("[%u]=", TraceAddress(path));
    for (int index = 0; path && index < path->GetSize(); ++index)
    {
        const ZUKBaseUnknown* const element = (*path)[index];
        const auto alias = ZUKQuery<ZUKIAlias>(element);
        text += ZUKFormat("%s[%u:%s]/", alias ? alias->GetAlias().c_str() : "NULL_OBJ", TraceAddress(element),
                          element->IsA());
    }
    return text;
}

/// None for a path that holds no transient geometry.
std::optional<ZUKTransientState> TransientStateOf(const ZUKPathElement* path)
{
    const auto transient = path ? path->FindElement<ZUKISktTransientGeom2D>() : nullptr;
    return transient ? std::optional(transient->GetTransientState()) : std::nullopt;
}

// Ordinary geometry has no transient state and stays, as do transients that are Offered; only
// transients in another state go.
void RemoveWithheldTransients(ZUKSO& paths)
{
    // Runs from the end, so that a removal does not shift the indices still to be visited.
    for (int index = paths.GetSize() - 1; index >= 0; --index)
    {
        if (const auto state = TransientStateOf(paths.GetPath(index)); state && state != ZUKTransientState::Offered)
            paths.RemoveElement(paths[index]);
    }
}

template <class Predicate>
void AddStacked(ZUKSO& paths, const ZUKSktElementStack& stack, Predicate isOffered)
{
    for (int index = 0; index < stack.GetSize(); ++index)
    {
        if (ZUKPathElement* const path = stack.GetPath(index); isOffered(*path))
            paths.AddElement(path);
    }
}

} // namespace

// Asks the sender for the sight line under the pointer and cuts it with the sketch plane. Without
// a segment, a cut point or a tolerance the result is none, and Decode then gives up the event.
std::optional<ZUK3DSketchingAssistant::Pointer>
ZUK3DSketchingAssistant::DecodePosAndTol(ZUKCommand& sender, ZUKNotification& notification) const
{
    TraceEntry("DecodePosAndTol");
    const auto segment = sender.SendObject<ZUKIndicationSegment>(&notification);
    if (!segment)
        return std::nullopt;
    ZUK_TRACE(_Trace, "  3D Decode successful\n");

    const auto position = CutPickRay(_Plane, segment->GetStartPoint(), segment->GetEndPoint());
    if (!position)
        return std::nullopt;
    ZUK_TRACE(_Trace, "Coordonnees modele de la souris x :%g y :%g\n", position->x(), position->y());

    // A ZUKVueNotification carries the device event inside it, and DecodeTolerance needs that
    // inner event. Any other notification is passed on as it is.
    const auto* const wrapper = ZUKSysDynamicCast<ZUKVueNotification>(&notification);
    ZUKNotification* const event = wrapper ? wrapper->GetDataNotification() : &notification;
    if (!event)
    {
        AssertOnPointer();
        return std::nullopt;
    }

    const auto tolerance = DecodeTolerance(sender, *event, *position);
    return tolerance ? std::optional(Pointer{*position, *tolerance}) : std::nullopt;
}

/// Measures on the sketch plane the diagonal from the pointer to the corner of the pick window.
std::optional<double> ZUK3DSketchingAssistant::DecodeTolerance(ZUKCommand& sender, ZUKNotification& event,
                                                               Vec2 position) const
{
    const auto* const viewerEvent = ZUKSysDynamicCast<ZUKViewerEvent>(&event);
    if (!viewerEvent)
        return std::nullopt;

    const auto* const viewer = ZUKSysDynamicCast<ZUK3DViewer>(viewerEvent->GetViewer());
    const auto* const mouse = ZUKSysDynamicCast<ZUKMouseEvent>(viewerEvent->GetDeviceEvent());
    const auto* const indicator = ZUKSysDynamicCast<ZUKIndicator>(&sender);
    const ZUKViewpoint* const viewpoint =
        indicator ? indicator->GetViewpoint() : viewerEvent->GetPickPath().GetViewpoint();
    // The corner is computed through the viewer, so a viewpoint other than its main one is
    // refused.
    if (!viewer || !mouse || viewpoint != viewer->GetMainViewpoint())
        return std::nullopt;

    const Vec2 pixel = mouse->GetPixel();
    ZUK_TRACE(_Trace, "Coordonnees en pixel de la souris x:%g y:%g\n", pixel.x(), pixel.y());
    const double window = viewer->GetPickWindowSize();
    ZUKSightLine ray;
    if (!viewer->ComputeModelFromDeviceEvent(ray, viewpoint, ZUKMouseEvent(pixel + Vec2(window, window))))
        return std::nullopt;

    const auto corner = CutPickRay(_Plane, ray.nearPoint, ray.farPoint);
    // Where the plane faces the viewer and a pixel covers 0.5 model units, a window of 4 puts the
    // corner 2 units away on each axis. The diagonal is about 2.83, and a factor of 1.5 makes the
    // tolerance about 4.24.
    return corner ? std::optional(Distance(position, *corner) * PickFactor()) : std::nullopt;
}

void ZUK3DSketchingAssistant::DecodeSelectedElems(ZUKCommand& sender, ZUKNotification& notification)
{
    TraceEntry("DecodeSelectedElems");
    ZUKSketchingAssistantModel& model = _Agent->GetModel();
    if (ZUKHandle<ZUKSO> known; model.GetSelectedElems(*known.Out()) == S_OK)
        return; // of this very event: the decoder manager clears the set before each

    // The background pick goes first; the plain sender is asked only if that finds nothing.
    auto path = _Background ? PickOnBackground(sender, notification) : nullptr;
    if (!path)
        path = ZUKSktDecoderToolbox::DecodeSelectedElement(&sender, &notification);
    if (!path)
        return;

    const auto picked = ZUKNew<ZUKSO>();
    picked->AddElement(path);
    // The element is checked in a set of its own before the model or a stack receives it, so a
    // refused one leaves both unchanged.
    if (ZUKSktAssistantToolbox::RemoveInvalidParents(*_Agent, *picked) != S_OK)
        return;
    ZUK_TRACE(_Trace, "  Picking effectif. Nb elements pickes : %d\n", picked->GetSize());
    model.SetSelectedElems(picked);

    // Fly-over lowers the capacity to 1 for both stacks, the background one included.
    const int capacity = _FlyOver ? FlyOverStackCapacity : StackCapacity;
    if (_Background)
        ZUKSktFarElementStack::GetUniqueInstance().AddElementInStack(path, capacity);
    if (_FlyOver)
        ZUKSktFlyOverFarElementStack::GetUniqueInstance().AddElementInStack(path, capacity);
}

// Runs the usual decoding with a decorator in place of the real sender. The decorator is made once
// and kept, but it is given the sender and position anew for each pick.
ZUKHandle<ZUKPathElement> ZUK3DSketchingAssistant::PickOnBackground(ZUKCommand& sender, ZUKNotification& notification)
{
    if (!_Decorator)
    {
        _Decorator = ZUKNew<ZUKNotifSenderDecorator>(_Agent);
        _Decorator->Init(_SketchPath);
    }
    _Decorator->SetDecodingInformations(&sender, _Agent->GetModel().GetDecodedPos());
    return ZUKSktDecoderToolbox::DecodeSelectedElement(_Decorator, &notification);
}

ZUKHandle<ZUKSO> ZUK3DSketchingAssistant::RequestVisibleElements(ZUKCommand& sender,
                                                                 ZUKNotification& notification) const
{
    const auto* const pointerEvent = ZUKSysDynamicCast<ZUKVueNotification>(&notification);
    if (!pointerEvent)
        return nullptr;
    if (!_SketchPath)
        return sender.SendObject<ZUKSO>(&notification, ZUKVisibleElement::ClassName());

    ZUK_TRACE(_Trace, "\t Model filter : %s\n", Dump(_SketchPath).c_str());
    // Wrapping the inner event together with the sketch path makes that path the filter of the
    // request.
    ZUKRequestNotification underSketch(pointerEvent->GetDataNotification(), _SketchPath);
    return sender.SendObject<ZUKSO>(&underSketch, ZUKVisibleElement::ClassName());
}

ZUKHandle<ZUKSO> ZUK3DSketchingAssistant::DecodeFarElems(ZUKCommand& sender, ZUKNotification& notification)
{
    TraceEntry("DecodeFarElems");
    auto visible = RequestVisibleElements(sender, notification);
    // This test precedes the merging, so stacked elements are not offered when the view shows
    // nothing.
    if (!visible || visible->GetSize() == 0)
        return nullptr;

    // The trace test is part of the loop condition, so no path is dumped while tracing is off.
    for (int index = visible->GetSize() - 1; _Trace.IsActive() && index >= 0; --index)
        _Trace.Print("\t seen elem[%d] = %s\n", index + 1, Dump(visible->GetPath(index)).c_str());

    if (_FlyOver)
        visible->Empty(); // only what was flown over counts
    if (_Background)
    {
        // Given a line, an Offered transient and a transient in another state, the last is
        // dropped. The stack then contributes only paths whose transient is Offered at this
        // moment, whatever it was when stacked.
        RemoveWithheldTransients(*visible);
        AddStacked(*visible, ZUKSktFarElementStack::GetUniqueInstance(),
                   [](const ZUKPathElement& path) { return TransientStateOf(&path) == ZUKTransientState::Offered; });
    }
    if (_FlyOver)
    {
        // From the fly-over stack only paths with wireframe geometry are taken. The links are
        // added last, when the set holds all the elements.
        AddStacked(*visible, ZUKSktFlyOverFarElementStack::GetUniqueInstance(),
                   [](const ZUKPathElement& path) { return path.FindElement(ZUKI2DWFGeometry::ClassId()) != nullptr; });
        ZUKSktAssistantToolbox::AddLinkElement(*_Agent, *visible);
    }
    return visible;
}
