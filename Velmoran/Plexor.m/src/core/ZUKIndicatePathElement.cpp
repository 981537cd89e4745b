/*
 * Turns an indication, given either in a 2D view or as a pick ray in space, into a point of the
 * sketch plane, and offers it beside or instead of a path picked by the base agent.
 * DecodeNotification puts the pending point in _Indication2D and, where paths are taken, lets the
 * base class decode through a decorator that rewrites the picked paths. StoreValue commits the
 * pending point to _Point2D, _Point3D and the history, which undo and redo then walk. HasPathValue
 * decides whether the value methods of the base class apply at all.
 */
#include <ZUKIndicatePathElement.h>

#include "Assertions.h"
#include "core/PickRay.h"
#include "core/TraceAddress.h"

#include <ZUKFrmEditor.h>
#include <ZUKIBuildPath.h>
#include <ZUKISktUISketchForm.h>
#include <ZUKITransient2DGeomFactory.h>
#include <ZUKLog.h>
#include <ZUKNotifSenderDecorator.h>
#include <ZUKSktEditorToolbox.h>
#include <ZUKViewerEvent.h>

using namespace plexor;

namespace
{

ZUKTrace trace("TESSAVIA_ACQ");

} // namespace

ZUKIndicatePathElement::ZUKIndicatePathElement(const ZUKString& name, const char* typeName, ZUKDlgEngBehavior behavior)
    : ZUKPathElementAgent(name, typeName, behavior)
{
    ZUK_TRACE(trace, "Construction d'un ZUKIndicatePathElement. Command Name : %s\n", name.c_str());
    ZUKFrmEditor* const editor = GetEditor();
    if (!editor)
    {
        ZUKSysLogAbend("ZUKIndicatePathElement::ZUKIndicatePathElement - No current editor available.\n");
        return;
    }

    const auto sketch = ZUKAsk<ZUKISktUISketchForm>(ZUKSktEditorToolbox::GetEditorActiveSketchForm, editor);
    if (!sketch)
        return;
    // Only the presence of the factory is kept. DecodePath reads this flag to decide whether
    // requests need the decorator.
    _HasTransientFactory = ZUKQuery<ZUKITransient2DGeomFactory>(sketch) != nullptr;

    ZUKMathPlane plane;
    if (FAILED(sketch->GetPlane(plane)))
        AssertOnBool("Could not get plane data");
    SetPlane(plane);

    const auto builder = ZUKQuery<ZUKIBuildPath>(sketch);
    if (builder && FAILED(builder->GetElementPath(&editor->GetUIActiveObject(), *_SketchPath.Out())))
        AssertFailed("could not build path");
}

ZUKIndicatePathElement::~ZUKIndicatePathElement()
{
    // The decorator exists only if a path was ever decoded. The handle gives it up first, so that
    // only the delayed request ends its life.
    if (_Decorator)
        _Decorator.Detach()->RequestDelayedDestruction();
}

// Keeps the plane twice: as given, to evaluate and project points, and moved by the editor's
// transformation, to cut pick rays. The transformation is read only here, so a later change to it
// has no effect until the plane is set again. Without an editor both planes stay as they were.
void ZUKIndicatePathElement::SetPlane(const ZUKMathPlane& plane)
{
    const ZUKFrmEditor* const editor = GetEditor();
    if (!editor)
    {
        AssertOnPointer("No current editor available");
        return;
    }
    _SketchPlane = plane;
    _WorldPlane = editor->GetTransformation().ApplyToPlane(plane);
}

// In these two states the getters answer with the pending indication; in the others they answer
// with the last stored or restored point.
bool ZUKIndicatePathElement::IsIndicating() const
{
    return GetValuationState() == ValuationState::PreSelected || GetValuationState() == ValuationState::Selected;
}

void ZUKIndicatePathElement::Get2DCoord(double out[2]) const
{
    Store(out, IsIndicating() ? _Indication2D : _Point2D);
}

void ZUKIndicatePathElement::GetCoord(double out[3]) const
{
    // _Point3D follows only when a value is stored or restored, so the position of a pending
    // indication is evaluated on the spot.
    Store(out, IsIndicating() ? _SketchPlane.EvalPoint(_Indication2D) : _Point3D);
}

// The result tells the kind of value: a path if one was decoded, otherwise the address of
// _Indication2D if points are taken, otherwise null. HasPathValue later compares against that
// address, so it must stay the one returned here.
void* ZUKIndicatePathElement::DecodeNotification(ZUKCommand* sender, ZUKNotification* notification)
{
    if (!GetEditor() || !sender || !notification)
    {
        AssertOnPointer(GetEditor() ? "Entry pointer is null" : "No current editor available");
        return nullptr;
    }
    ZUK_TRACE(trace, "%s::DecodeNotification()\n  Command from : %#x\n  Notification type  : %s\n  Behavior : %d\n",
              GetName().c_str(), TraceAddress(sender), notification->IsA(), static_cast<int>(_Mode));

    // The point comes first because DecodePath hands _Indication2D to the decorator. If the event
    // holds no point, the path is still tried, with the indication of an earlier event.
    const bool indicated = DecodePoint(*sender, *notification);
    void* const path = TakesPaths() ? DecodePath(*sender, *notification) : nullptr;
    if (path || !indicated || !TakesPoints())
        return path;
    ReleasePath();
    return &_Indication2D;
}

// Asks the sender for a 2D indication first and for a segment only if there is none. When neither
// yields a point, _Indication2D keeps its former value.
bool ZUKIndicatePathElement::DecodePoint(ZUKCommand& sender, ZUKNotification& notification)
{
    std::optional<Vec2> point;
    if (const auto indication = sender.SendObject<ZUK2DIndication>(&notification))
    {
        ZUK_TRACE(trace, "    2D Context.\n");
        point = indication->GetPoint();
    }
    else if (const auto segment = sender.SendObject<ZUKIndicationSegment>(&notification))
    {
        ZUK_TRACE(trace, "    3D Context.\n");
        // The ray is cut with the transformed plane, but the result is in plane coordinates and is
        // used with _SketchPlane from here on.
        point = CutPickRay(_WorldPlane, segment->GetStartPoint(), segment->GetEndPoint());
    }
    if (!point)
        return false;

    ZUK_TRACE(trace, "      Coord Point d'intersection 2D :\n         X = %g\n         Y = %g\n", point->x(),
              point->y());
    _Indication2D = *point;
    return true;
}

void* ZUKIndicatePathElement::DecodePath(ZUKCommand& sender, ZUKNotification& notification)
{
    ZUK_TRACE(trace, "  Mode ZUKPathAndPointAcquisition...\n");
    // Created at the first path request and kept for the later ones. Without the factory the base
    // class asks the sender directly.
    if (_HasTransientFactory && !_Decorator)
    {
        _Decorator = ZUKNew<ZUKNotifSenderDecorator>(this);
        _Decorator->Init(_SketchPath);
    }
    // Sender and point change with each event, so they must be set before the base class starts
    // sending its requests to the decorator.
    if (_Decorator)
        _Decorator->SetDecodingInformations(&sender, _Indication2D);

    void* const path = ZUKPathElementAgent::DecodeNotification(_Decorator ? _Decorator.Get() : &sender, &notification);
    ZUK_TRACE(trace, path ? "    Path sucessfully decoded\n" : "    Path decode failed\n");
    return path;
}

// Clears the stored and the pending point but leaves the history alone; that is emptied by
// ResetValue.
void ZUKIndicatePathElement::InitializeValue()
{
    if (TakesPaths())
        ZUKPathElementAgent::InitializeValue();
    _Point3D = {};
    _Point2D = {};
    _Indication2D = {};
}

void ZUKIndicatePathElement::ResetValue()
{
    if (TakesPaths())
        ZUKPathElementAgent::ResetValue();
    _History.RemoveAll();
    _HistoryIndex = 0;
}

void ZUKIndicatePathElement::StoreValue()
{
    if (HasPathValue())
        ZUKPathElementAgent::StoreValue();
    // The point is stored even when the value is a path, so the history grows by one entry with
    // each stored value.
    _Point2D = _Indication2D;
    _Point3D = _SketchPlane.EvalPoint(_Point2D);

    // With five points and the index at 3, positions 5 and 4 go, the new point becomes position 4
    // and the index moves to 4.
    while (_History.Size() > _HistoryIndex) // what was undone cannot be redone any more
        _History.RemovePosition(_History.Size());
    _History.Append(_Point3D);
    ++_HistoryIndex;
}

void* ZUKIndicatePathElement::UndoValue()
{
    // The base class takes its own step before the point does, and its result is passed on even if
    // the point has no neighbour.
    return StepThroughHistory(-1, TakesPaths() ? ZUKPathElementAgent::UndoValue() : nullptr);
}

void* ZUKIndicatePathElement::RedoValue()
{
    return StepThroughHistory(1, TakesPaths() ? ZUKPathElementAgent::RedoValue() : nullptr);
}

/// Restores the neighbouring point, if there is one. It is the answer unless a path is.
void* ZUKIndicatePathElement::StepThroughHistory(int step, void* pathValue)
{
    // Positions count from 1. With three points and the index at 3, undo moves to 2, while redo
    // would need 4 and is refused. From 1, undo would reach 0 and is refused too, so the index
    // stays.
    const int index = _HistoryIndex + step;
    if (!TakesPoints() || index < 1 || index > _History.Size())
        return pathValue;

    _HistoryIndex = index;
    _Point3D = _History[index];
    // The history holds only 3D points, so the 2D one is recovered by projection on the current
    // sketch plane.
    _Point2D = _SketchPlane.Project(_Point3D);
    return pathValue ? pathValue : &_Point3D;
}

bool ZUKIndicatePathElement::HasPathValue() const
{
    // When both kinds are allowed, the kind is told by pointer identity: anything but the address
    // of _Indication2D counts as a path, null included.
    return _Mode == Behavior::Path || (_Mode == Behavior::PathOrPoint && GetCurrentValue() != &_Indication2D);
}

ZUKSO* ZUKIndicatePathElement::GetListOfValues()
{
    const bool gathers = (GetBehavior() & (MultiAcquisition | MultiAcquisitionWithControl)) != 0;
    return gathers ? ZUKPathElementAgent::GetListOfValues() : nullptr;
}

void ZUKIndicatePathElement::PutIntoPSO()
{
    // The base class works on paths, so this and the similar methods below leave it out when the
    // value is a point.
    if (HasPathValue())
        ZUKPathElementAgent::PutIntoPSO();
}

void ZUKIndicatePathElement::RemoveFromPSO()
{
    if (HasPathValue())
        ZUKPathElementAgent::RemoveFromPSO();
}

void ZUKIndicatePathElement::PutIntoHSO()
{
    if (HasPathValue())
        ZUKPathElementAgent::PutIntoHSO();
}

void ZUKIndicatePathElement::RemoveFromHSO()
{
    if (HasPathValue())
        ZUKPathElementAgent::RemoveFromHSO();
}

int ZUKIndicatePathElement::UpdatePSO()
{
    return HasPathValue() ? ZUKPathElementAgent::UpdatePSO() : 1;
}

// Null when the value is a point; callers then read it through GetCoord or Get2DCoord.
ZUKPathElement* ZUKIndicatePathElement::GetValue()
{
    return HasPathValue() ? ZUKPathElementAgent::GetValue() : nullptr;
}

ZUKBaseUnknown* ZUKIndicatePathElement::GetElementValue()
{
    return HasPathValue() ? ZUKPathElementAgent::GetElementValue() : nullptr;
}

const char* ZUKIndicatePathElement::GetValueType()
{
    return HasPathValue() ? ZUKPathElementAgent::GetValueType() : nullptr;
}
