#pragma once

#include <ZUKEventSubscriber.h>
#include <ZUKSupport.h>
#include <ZUKViewport.h>

class ZUKMathTransformation;
class ZUKViewer;

/// How the model is looked at. It publishes every change, and its own end.
class ZUK_EXPORT ZUKViewpoint : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKViewpoint, ZUKBaseUnknown);

public:
    static constexpr ZUKCallbackEvent VIEWPOINT_MODIFIED() { return "VIEWPOINT_MODIFIED"; }
    /// Sent while it dies: subscribers may still unsubscribe, but must not keep it.
    static constexpr ZUKCallbackEvent VIEWPOINT_DESTROYED() { return "VIEWPOINT_DESTROYED"; }

    ZUKViewpoint& operator=(const ZUKViewpoint&) = delete;
    ~ZUKViewpoint() override;

    /// The copy belongs to the same viewer, but has neither viewport nor subscribers.
    virtual ZUKHandle<ZUKViewpoint> Clone() const = 0;

    /// May be null. No reference is added.
    ZUKViewport* GetViewport() const { return _Viewport; }
    void SetViewport(ZUKHandle<ZUKViewport> viewport) { _Viewport = std::move(viewport); }

    /// May be null. Not counted: the viewer owns its viewpoint.
    ZUKViewer* GetViewer() const { return _Viewer; }
    void SetViewer(ZUKViewer* viewer) { _Viewer = viewer; }

protected:
    ZUKViewpoint() = default;
    ZUKViewpoint(const ZUKViewpoint& other) : ZUKBaseUnknown(), _Viewer(other._Viewer) {}

    void PublishModification();

private:
    ZUKHandle<ZUKViewport> _Viewport;
    ZUKViewer* _Viewer = nullptr;
};

/// A flat view: x to the right, y up.
class ZUK_EXPORT ZUK2DViewpoint : public ZUKViewpoint
{
    ZUK_CLASS(ZUK2DViewpoint, ZUKViewpoint);

public:
    /// The window is centred on `centre` and shows `width` model units from side to side.
    ZUK2DViewpoint(const ZUKMathPoint2D& centre, double width) : _Centre(centre), _Width(width) {}

    ZUKHandle<ZUKViewpoint> Clone() const override;

    ZUKMathPoint2D ComputePixelFromModel(const ZUKMathPoint2D& point, const ZUKSupport& support) const;
    ZUKMathPoint2D ComputeModelFromPixel(const ZUKMathPoint2D& pixel, const ZUKSupport& support) const;

private:
    ZUKMathPoint2D _Centre;
    double _Width;
};

enum class ZUKProjectionType
{
    Parallel = 0,
    Perspective = 1
};

/// Everything that places a 3D viewpoint. Distances are measured from the eye along the sight.
struct ZUKCamera
{
    ZUKProjectionType projection = ZUKProjectionType::Parallel;
    ZUKMathPoint eye{0, 0, 1000};
    ZUKMathVector sight{0, 0, -1};
    ZUKMathVector up{0, 1, 0}; ///< must not lie along the sight
    double focus = 1000;       ///< the distance at which the window is `width` wide
    double width = 200;
    double nearPlane = 1;
    double farPlane = 1e6;
};

/// What one pixel shows: a line of sight, from the near plane to the far one.
struct ZUKSightLine
{
    ZUKMathPoint nearPoint;
    ZUKMathPoint farPoint;
};

class ZUK_EXPORT ZUK3DViewpoint : public ZUKViewpoint
{
    ZUK_CLASS(ZUK3DViewpoint, ZUKViewpoint);

public:
    explicit ZUK3DViewpoint(const ZUKCamera& camera = {});

    ZUKHandle<ZUKViewpoint> Clone() const override;

    const ZUKCamera& GetCamera() const { return _Camera; }
    /// Makes the sight a unit vector, and the up direction a unit vector square to it.
    void SetCamera(const ZUKCamera& camera);
    /// Carries the camera along with a rigid motion, to look at the same things from within another frame.
    void Transform(const ZUKMathTransformation& motion);

    ZUKProjectionType GetProjectionType() const { return _Camera.projection; }
    const ZUKMathPoint& GetOrigin() const { return _Camera.eye; }
    const ZUKMathVector& GetSightDirection() const { return _Camera.sight; }
    const ZUKMathVector& GetUpDirection() const { return _Camera.up; }
    ZUKMathVector GetRightDirection() const { return Cross(_Camera.sight, _Camera.up); }

    /// The model length that one pixel covers at the depth of that point.
    double GetPixelSize(const ZUKMathPoint& point, const ZUKSupport& support) const;
    /// In perspective, a point in front of the near plane is taken at the depth of that plane.
    ZUKMathPoint2D ComputePixelFromModel(const ZUKMathPoint& point, const ZUKSupport& support) const;
    ZUKSightLine ComputeModelFromPixel(const ZUKMathPoint2D& pixel, const ZUKSupport& support) const;

    /// The six bounds of what the whole support shows, in the order of `ZUK3DViewport::Side`.
    std::vector<ZUKClippingPlane> GetViewVolume(const ZUKSupport& support) const;
    /// Gives them to this viewpoint's viewport, when that is a 3D one.
    void ComputeClippingPlanes(const ZUKSupport& support);

private:
    double GetWidthAt(double depth) const;

    ZUKCamera _Camera;
};
