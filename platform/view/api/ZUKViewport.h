#pragma once

#include <ZUKMathVector.h>

#include <vector>

/// The part of the model that a viewpoint lets through.
class ZUK_EXPORT ZUKViewport : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKViewport, ZUKBaseUnknown);
};

/// Tells a primitive that it is drawn in a flat view, where the scale is the same everywhere.
class ZUK_EXPORT ZUK2DViewport : public ZUKViewport
{
    ZUK_CLASS(ZUK2DViewport, ZUKViewport);
};

/// One bound of the view volume.
struct ZUKClippingPlane
{
    ZUKMathVector normal; ///< a unit vector, pointing out of the volume
    double offset = 0;

    /// The signed distance of the point: not above 0 on the inner side.
    double Evaluate(const ZUKMathPoint& point) const { return Dot(normal, point) + offset; }
};

class ZUK_EXPORT ZUK3DViewport : public ZUKViewport
{
    ZUK_CLASS(ZUK3DViewport, ZUKViewport);

public:
    /// The indices of the planes.
    enum Side
    {
        Front,
        Back,
        Left,
        Right,
        Bottom,
        Top,
        SideCount
    };

    ZUK3DViewport() = default;
    /// A copy of a 3D viewport; without planes for any other.
    explicit ZUK3DViewport(const ZUKViewport* source);

    /// None until `ZUK3DViewpoint::ComputeClippingPlanes` has run.
    const std::vector<ZUKClippingPlane>& GetClippingPlanes() const { return _Planes; }
    void SetClippingPlanes(std::vector<ZUKClippingPlane> planes) { _Planes = std::move(planes); }

private:
    std::vector<ZUKClippingPlane> _Planes;
};
