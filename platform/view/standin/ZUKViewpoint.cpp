#include <ZUKViewpoint.h>

#include <ZUKMathTransformation.h>

#include <algorithm>

using namespace plexor;

namespace
{

/// `offset` is measured from the middle of the window, in pixels, with y up.
Vec2 PixelAt(Vec2 offset, const ZUKSupport& support)
{
    return {support.GetWidth() / 2 + offset.x(), support.GetHeight() / 2 - offset.y()};
}

Vec2 OffsetOf(Vec2 pixel, const ZUKSupport& support)
{
    return {pixel.x() - support.GetWidth() / 2, support.GetHeight() / 2 - pixel.y()};
}

ZUKClippingPlane PlaneThrough(const Vec3& point, const Vec3& outwards)
{
    const Vec3 normal = Normalized(outwards);
    return {normal, -Dot(normal, point)};
}

} // namespace

ZUK3DViewport::ZUK3DViewport(const ZUKViewport* source)
{
    if (const auto* viewport = ZUKSysDynamicCast<ZUK3DViewport>(source))
        _Planes = viewport->_Planes;
}

ZUKViewpoint::~ZUKViewpoint()
{
    GetCallbackManager()->DispatchCallbacks(VIEWPOINT_DESTROYED(), nullptr, this);
}

void ZUKViewpoint::PublishModification()
{
    GetCallbackManager()->DispatchCallbacks(VIEWPOINT_MODIFIED(), nullptr, this);
}

ZUKHandle<ZUKViewpoint> ZUK2DViewpoint::Clone() const
{
    return ZUKNew<ZUK2DViewpoint>(*this);
}

Vec2 ZUK2DViewpoint::ComputePixelFromModel(const Vec2& point, const ZUKSupport& support) const
{
    return PixelAt((point - _Centre) * (support.GetWidth() / _Width), support);
}

Vec2 ZUK2DViewpoint::ComputeModelFromPixel(const Vec2& pixel, const ZUKSupport& support) const
{
    return _Centre + OffsetOf(pixel, support) * (_Width / support.GetWidth());
}

ZUK3DViewpoint::ZUK3DViewpoint(const ZUKCamera& camera)
{
    SetCamera(camera);
}

ZUKHandle<ZUKViewpoint> ZUK3DViewpoint::Clone() const
{
    return ZUKNew<ZUK3DViewpoint>(*this);
}

void ZUK3DViewpoint::SetCamera(const ZUKCamera& camera)
{
    const ZUKMathPlane frame(camera.eye, camera.sight, camera.up);
    _Camera = camera;
    _Camera.sight = frame.GetFirstDirection();
    _Camera.up = frame.GetSecondDirection();
    PublishModification();
}

void ZUK3DViewpoint::Transform(const ZUKMathTransformation& motion)
{
    ZUKCamera camera = _Camera;
    camera.eye = motion.ApplyToPoint(camera.eye);
    camera.sight = motion.ApplyToVector(camera.sight);
    camera.up = motion.ApplyToVector(camera.up);
    SetCamera(camera);
}

double ZUK3DViewpoint::GetWidthAt(double depth) const
{
    if (_Camera.projection == ZUKProjectionType::Parallel)
        return _Camera.width;
    return _Camera.width * std::max(depth, _Camera.nearPlane) / _Camera.focus;
}

double ZUK3DViewpoint::GetPixelSize(const Vec3& point, const ZUKSupport& support) const
{
    return GetWidthAt(Dot(point - _Camera.eye, _Camera.sight)) / support.GetWidth();
}

Vec2 ZUK3DViewpoint::ComputePixelFromModel(const Vec3& point, const ZUKSupport& support) const
{
    const Vec3 seen = point - _Camera.eye;
    return PixelAt(Vec2(Dot(seen, GetRightDirection()), Dot(seen, _Camera.up)) / GetPixelSize(point, support), support);
}

ZUKSightLine ZUK3DViewpoint::ComputeModelFromPixel(const Vec2& pixel, const ZUKSupport& support) const
{
    const Vec2 offset = OffsetOf(pixel, support) / support.GetWidth();
    const Vec3 aside = offset.x() * GetRightDirection() + offset.y() * _Camera.up;
    const auto at = [&](double depth) { return _Camera.eye + depth * _Camera.sight + GetWidthAt(depth) * aside; };
    return {at(_Camera.nearPlane), at(_Camera.farPlane)};
}

std::vector<ZUKClippingPlane> ZUK3DViewpoint::GetViewVolume(const ZUKSupport& support) const
{
    const Vec3& sight = _Camera.sight;
    const auto side = [&](const Vec3& outwards, double reach)
    {
        const double spread = _Camera.projection == ZUKProjectionType::Perspective ? reach / _Camera.focus : 0;
        return PlaneThrough(_Camera.eye + _Camera.focus * sight + reach * outwards, outwards - spread * sight);
    };
    const double halfWidth = _Camera.width / 2;
    const double halfHeight = halfWidth * support.GetHeight() / support.GetWidth();
    return {PlaneThrough(_Camera.eye + _Camera.nearPlane * sight, -sight),
            PlaneThrough(_Camera.eye + _Camera.farPlane * sight, sight),
            side(-GetRightDirection(), halfWidth),
            side(GetRightDirection(), halfWidth),
            side(-_Camera.up, halfHeight),
            side(_Camera.up, halfHeight)};
}

void ZUK3DViewpoint::ComputeClippingPlanes(const ZUKSupport& support)
{
    if (auto* viewport = ZUKSysDynamicCast<ZUK3DViewport>(GetViewport()))
        viewport->SetClippingPlanes(GetViewVolume(support));
}
