/// What a viewer sends when the pointer acts, and what can be asked about it through `ZUKCommand::SendObject`.
/// No getter here adds a reference.
#pragma once

#include <ZUKMathVector.h>
#include <ZUKNotification.h>
#include <ZUKPathElement.h>

class ZUKViewer;
class ZUKViewpoint;

class ZUK_EXPORT ZUKDeviceEvent : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKDeviceEvent, ZUKBaseUnknown);
};

class ZUK_EXPORT ZUKMouseEvent : public ZUKDeviceEvent
{
    ZUK_CLASS(ZUKMouseEvent, ZUKDeviceEvent);

public:
    /// The bits of the modifier word.
    static constexpr int ShiftKey = 0x1;
    static constexpr int ControlKey = 0x4;

    explicit ZUKMouseEvent(const ZUKMathPoint2D& pixel, int modifier = 0) : _Pixel(pixel), _Modifier(modifier) {}

    /// Fractional; rows go down.
    const ZUKMathPoint2D& GetPixel() const { return _Pixel; }
    int GetModifier() const { return _Modifier; }

private:
    ZUKMathPoint2D _Pixel;
    int _Modifier;
};

/// The pick ray in model space, from the viewer's side.
class ZUK_EXPORT ZUKIndicationSegment : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKIndicationSegment, ZUKBaseUnknown);

public:
    ZUKIndicationSegment(const ZUKMathPoint& start, const ZUKMathPoint& end) : _Start(start), _End(end) {}

    const ZUKMathPoint& GetStartPoint() const { return _Start; }
    const ZUKMathPoint& GetEndPoint() const { return _End; }
    ZUKMathDirection GetDirection() const { return _End - _Start; }

private:
    ZUKMathPoint _Start;
    ZUKMathPoint _End;
};

/// The point indicated in a flat view.
class ZUK_EXPORT ZUK2DIndication : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUK2DIndication, ZUKBaseUnknown);

public:
    explicit ZUK2DIndication(const ZUKMathPoint2D& point) : _Point(point) {}

    const ZUKMathPoint2D& GetPoint() const { return _Point; }

private:
    ZUKMathPoint2D _Point;
};

/// Where in a viewer a pick happened.
class ZUK_EXPORT ZUKRepPath
{
public:
    explicit ZUKRepPath(ZUKViewpoint* viewpoint) : _Viewpoint(viewpoint) {}

    ZUKViewpoint* GetViewpoint() const { return _Viewpoint; }

private:
    ZUKViewpoint* _Viewpoint;
};

/// One act of the pointer in a viewer. It counts neither the viewer nor the viewpoint.
class ZUK_EXPORT ZUKViewerEvent : public ZUKNotification
{
    ZUK_CLASS(ZUKViewerEvent, ZUKNotification);

public:
    ZUKViewerEvent(ZUKViewer* viewer, ZUKViewpoint* viewpoint, ZUKHandle<ZUKDeviceEvent> deviceEvent,
                   ZUKHandle<ZUKIndicationSegment> ray)
        : _Viewer(viewer), _PickPath(viewpoint), _DeviceEvent(std::move(deviceEvent)), _Ray(std::move(ray))
    {
    }

    ZUKViewer* GetViewer() const { return _Viewer; }
    const ZUKRepPath& GetPickPath() const { return _PickPath; }
    /// May be null, like the ray.
    ZUKDeviceEvent* GetDeviceEvent() const { return _DeviceEvent; }
    ZUKIndicationSegment* GetRay() const { return _Ray; }

private:
    ZUKViewer* _Viewer;
    ZUKRepPath _PickPath;
    ZUKHandle<ZUKDeviceEvent> _DeviceEvent;
    ZUKHandle<ZUKIndicationSegment> _Ray;
};

/// A pointer move. Its data is a `ZUKViewerEvent`.
class ZUK_EXPORT ZUKVueNotification : public ZUKNotification
{
    ZUK_CLASS(ZUKVueNotification, ZUKNotification);

public:
    explicit ZUKVueNotification(ZUKNotification* data) : _Data(data) {}

    ZUKNotification* GetDataNotification() const { return _Data; }

private:
    ZUKHandle<ZUKNotification> _Data;
};

/// A click.
class ZUK_EXPORT ZUKActivate : public ZUKVueNotification
{
    ZUK_CLASS(ZUKActivate, ZUKVueNotification);

public:
    using ZUKVueNotification::ZUKVueNotification;
};

/// Narrows a request about a pointer event to the elements under a path.
class ZUK_EXPORT ZUKRequestNotification : public ZUKVueNotification
{
    ZUK_CLASS(ZUKRequestNotification, ZUKVueNotification);

public:
    ZUKRequestNotification(ZUKNotification* data, ZUKPathElement* path) : ZUKVueNotification(data), _Path(path) {}

    ZUKPathElement* GetPath() const { return _Path; }

private:
    ZUKHandle<ZUKPathElement> _Path;
};

/// One step of a drag in space. Its basic notification is the pointer's `ZUKViewerEvent`.
class ZUK_EXPORT ZUKTransformationNotification : public ZUKNotification
{
    ZUK_CLASS(ZUKTransformationNotification, ZUKNotification);

public:
    explicit ZUKTransformationNotification(ZUKNotification* basic) : _Basic(basic) {}

    ZUKNotification* GetBasicNotification() const { return _Basic; }

private:
    ZUKHandle<ZUKNotification> _Basic;
};

/// One step of a drag in a flat view.
class ZUK_EXPORT ZUKTransformation2DNotification : public ZUKTransformationNotification
{
    ZUK_CLASS(ZUKTransformation2DNotification, ZUKTransformationNotification);

public:
    using ZUKTransformationNotification::ZUKTransformationNotification;
};

/// The pointer lets go of what it dragged.
class ZUK_EXPORT ZUKEndManipulate : public ZUKNotification
{
    ZUK_CLASS(ZUKEndManipulate, ZUKNotification);
};
