/*
 * Maps between the sketch of a part and its display, where points and directions pass through
 * unchanged. The real work is finding the pointer in sketch coordinates: the pixel becomes a line
 * of sight, the sketch plane is moved by the given transformation, and their intersection gives
 * uv. Nothing is kept between calls.
 */
#include "geometry/Planar.h"

#include <ZUKISketchPositionForISODisplay.h>
#include <ZUKISktUISketchForm.h>
#include <ZUKViewer.h>

using namespace plexor;

/// The sketch of a part is shown in its own coordinates.
class ZUKEPrtSketchPositionForISODisplay : public ZUKISketchPositionForISODisplay
{
    ZUK_CODE_EXTENSION(ZUKEPrtSketchPositionForISODisplay, ZUKBaseUnknown, "PRTSketch");

public:
    ZUKMathPoint2D GetISOPoint(const ZUKMathPoint2D& point) override { return point; }
    ZUKMathDirection2D GetISODirection(const ZUKMathDirection2D& direction) override { return direction; }
    ZUKBaseUnknown* GetOptionalData() override { return nullptr; }
    /// E_FAIL, with nothing written, when the pixel shows no single point of the plane.
    HRESULT GetMousePosition(ZUKViewer* viewer, const double devicePos[2], const ZUKMathTransformation& transformation,
                             double uv[2]) override;
};

ZUK_IMPLEMENTS(ZUKEPrtSketchPositionForISODisplay, ZUKISketchPositionForISODisplay);

HRESULT ZUKEPrtSketchPositionForISODisplay::GetMousePosition(ZUKViewer* viewer, const double devicePos[2],
                                                             const ZUKMathTransformation& transformation, double uv[2])
{
    if (!viewer || !devicePos || !uv)
        return E_INVALIDARG;
    const auto form = ZUKQuery<ZUKISktUISketchForm>(this);
    if (!form)
        return E_NOINTERFACE;

    ZUKMathPlane plane;
    ZUKSightLine sight;
    if (FAILED(form->GetPlane(plane)) ||
        !viewer->ComputeModelFromDeviceEvent(sight, viewer->GetMainViewpoint(), ZUKMouseEvent(Vec2(devicePos))))
        return E_FAIL;
    ZUKMathLine ray;
    // Two points closer than the resolution give no reliable direction for the ray. The comparison
    // is negated so that a NaN distance fails too.
    if (!(Distance2(sight.nearPoint, sight.farPoint) > Tolerances::GetResolution2()) ||
        FAILED(ray.Set(sight.nearPoint, sight.farPoint)))
        return E_FAIL;

    double along = 0;
    // The plane has to be moved before it meets the ray. Any count but 1, as for a ray parallel to
    // the plane, is a failure; the position along the ray is not used.
    return Intersect(transformation.ApplyToPlane(plane), ray, uv[0], uv[1], along, Tolerances::GetEpsg()) == 1 ? S_OK
                                                                                                               : E_FAIL;
}
