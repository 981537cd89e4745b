#pragma once

#include <ZUKViewerEvent.h>
#include <ZUKViewpoint.h>

/// Remembers what the pointer did last.
class ZUK_EXPORT ZUKMouseDevice
{
public:
    /// Null before the first event. No reference is added.
    ZUKViewerEvent* GetCurrentEvent() const { return _Event; }
    void SetCurrentEvent(ZUKViewerEvent* event) { _Event = event; }

private:
    ZUKHandle<ZUKViewerEvent> _Event;
};

/// A window on the model.
class ZUK_EXPORT ZUKViewer : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKViewer, ZUKBaseUnknown);

public:
    /// Published when the camera has come to rest.
    static constexpr ZUKCallbackEvent VIEWER_END_VIEWPOINT_ANIMATION() { return "VIEWER_END_VIEWPOINT_ANIMATION"; }

    /// Never null. No reference is added.
    virtual ZUKViewpoint* GetMainViewpoint() const = 0;
    /// The line of sight through the event's pixel. False, with nothing written, unless the viewpoint is a 3D one.
    bool ComputeModelFromDeviceEvent(ZUKSightLine& line, const ZUKViewpoint* viewpoint,
                                     const ZUKMouseEvent& event) const;

    ZUKSupport& GetSupport() { return _Support; }
    const ZUKSupport& GetSupport() const { return _Support; }
    ZUKMouseDevice& GetMouseDevice() { return _MouseDevice; }

    /// How many pixels to each side of the pointer an element may lie and still be picked.
    double GetPickWindowSize() const { return _PickWindowSize; }
    void SetPickWindowSize(double pixels) { _PickWindowSize = pixels; }

    /// Red, green and blue in [0, 1].
    const plexor::Vec3f& GetBackgroundColor() const { return _Background; }
    void SetBackgroundColor(const plexor::Vec3f& color) { _Background = color; }

protected:
    explicit ZUKViewer(const ZUKSupport& support) : _Support(support) {}

private:
    ZUKSupport _Support;
    ZUKMouseDevice _MouseDevice;
    double _PickWindowSize = 4;
    plexor::Vec3f _Background{0.11F, 0.13F, 0.18F};
};

class ZUK_EXPORT ZUK3DViewer : public ZUKViewer
{
    ZUK_CLASS(ZUK3DViewer, ZUKViewer);

public:
    explicit ZUK3DViewer(const ZUKSupport& support);
    ZUK3DViewer(const ZUK3DViewer&) = delete;
    ZUK3DViewer& operator=(const ZUK3DViewer&) = delete;
    ~ZUK3DViewer() override;

    ZUKViewpoint* GetMainViewpoint() const override { return _Viewpoint; }
    /// It has a 3D viewport.
    ZUK3DViewpoint* GetMain3DViewpoint() const { return _Viewpoint; }

    /// Moves the main viewpoint, and publishes the end of the animation.
    void AnimateTo(const ZUKCamera& camera);

private:
    ZUKHandle<ZUK3DViewpoint> _Viewpoint;
};
