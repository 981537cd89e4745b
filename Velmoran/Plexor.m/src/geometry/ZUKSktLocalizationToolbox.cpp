/*
 * Finds the mouse position in a viewer, reads the plane of a sketch, and rounds points to the
 * sketch grid. Both kinds of snapping first validate their request and end in the same rounding
 * step. A point in space is first projected onto the sketch's plane, once that plane has been
 * moved by the placement. With grid snapping off, the caller still receives the plane coordinates,
 * unrounded and marked by S_FALSE.
 */
#include <ZUKSktLocalizationToolbox.h>

#include "Assertions.h"
#include "geometry/GridStep.h"

#include <ZUKFrmEditor.h>
#include <ZUKISktUISketchForm.h>
#include <ZUKLog.h>
#include <ZUKSketchDataToolbox.h>
#include <ZUKSketcherSettings.h>
#include <ZUKViewer.h>

using namespace plexor;

namespace
{

/// The node's index stays a double: on a fine grid it outgrows an integer.
double SnapCoordinate(double coordinate, double step)
{
    // With a step of 2, 7.3 gives round(3.65) = 4 and so 8. The step must not be zero.
    return std::round(coordinate / step) * step;
}

/// Rounds each plane coordinate to a multiple of its step. Unlike the snapping of a candidate, this keeps to no locus
/// and takes no account of where the sketch's own grid is placed.
HRESULT SnapCoordinatesToGrid(const char* operation, IUnknown* sketch, const ZUKSketcherSettings& settings,
                              Vec2 position, double out[2])
{
    // Stored first, so that every later return leaves a usable position in `out`.
    Store(out, position);
    if (!settings.GetGridSnap())
        return S_FALSE;

    const GridSteps steps = ReadGridSteps(sketch, &settings);
    // A missing step is logged but does not end the call. Without a horizontal step the position
    // stays unrounded, and the result is still S_OK.
    if (!steps.horizontal || !steps.vertical)
        ZUKSysLogAbend("ZUKSktLocalizationToolbox::%s - Division by 0.\n", operation);
    if (steps.horizontal)
        Store(out,
              Vec2(SnapCoordinate(position.x(), *steps.horizontal), SnapCoordinate(position.y(), *steps.Vertical())));
    return S_OK;
}

// Must succeed before a caller dereferences the settings, because this is where their absence is
// caught. The interface obtained at the end serves only as a test that the object is a sketch
// form.
HRESULT CheckSnapRequest(IUnknown* sketch, const double* in, const double* out)
{
    if (!sketch || !in || !out)
        return AssertOnPointer("Entry pointer is null");
    if (!ZUKSketcherSettings::GetSketcherSettings())
        return AssertOnPointer("Settings are null");
    return ZUKQuery<ZUKISktUISketchForm>(sketch) ? S_OK : E_NOINTERFACE;
}

} // namespace

HRESULT ZUKSktLocalizationToolbox::GetMouseDevicePosition(ZUKViewer* viewer, double out[2])
{
    if (!viewer)
        return E_INVALIDARG;

    const ZUKViewerEvent* event = viewer->GetMouseDevice().GetCurrentEvent();
    // An event picked in another viewpoint is refused, so the pixel returned belongs to the
    // viewer's main one.
    if (!event || event->GetPickPath().GetViewpoint() != viewer->GetMainViewpoint())
        return E_FAIL;
    // The current event may come from a device event that is not a mouse event and has no pixel to
    // give.
    const auto* mouse = ZUKSysDynamicCast<ZUKMouseEvent>(event->GetDeviceEvent());
    if (!mouse)
        return E_FAIL;

    Store(out, mouse->GetPixel());
    return S_OK;
}

HRESULT ZUKSktLocalizationToolbox::GetPlaneData(ZUKBaseUnknown* sketchForm, ZUKMathPlane& plane)
{
    const auto form = ZUKQuery<ZUKISktUISketchForm>(sketchForm);
    return form ? form->GetPlane(plane) : AssertOnHandle();
}

HRESULT ZUKSktLocalizationToolbox::GetPlaneData(ZUKBaseUnknown* geometry, double origin[3], double hDir[3],
                                                double vDir[3])
{
    const auto form = ZUKAsk<ZUKISktUISketchForm>(ZUKSketchDataToolbox::GetSketchOnGeometry, geometry);
    if (FAILED(form.result))
        return form.result;

    ZUKMathPlane plane;
    // The outputs are filled even when this fails, and then need not describe the sketch's plane,
    // so the caller must check the result before using them.
    const HRESULT result = GetPlaneData(form, plane);
    Store(origin, plane.GetOrigin());
    Store(hDir, plane.GetFirstDirection());
    Store(vDir, plane.GetSecondDirection());
    return result;
}

HRESULT ZUKSktLocalizationToolbox::SnapPoint2D(ZUKBaseUnknown* sketch, const double in[2], double out[2])
{
    if (const HRESULT result = CheckSnapRequest(sketch, in, out); FAILED(result))
        return result;
    return SnapCoordinatesToGrid("SnapPoint2D", sketch, *ZUKSketcherSettings::GetSketcherSettings(), Vec2(in), out);
}

HRESULT ZUKSktLocalizationToolbox::SnapPoint3D(ZUKBaseUnknown* sketch, const double in[3], double out[2])
{
    // Without an explicit placement the current editor's transformation is used, so this overload
    // needs an open editor.
    const ZUKFrmEditor* editor = ZUKFrmEditor::GetCurrentEditor();
    return editor ? SnapPoint3D(sketch, in, out, editor->GetTransformation()) : AssertOnPointer();
}

HRESULT ZUKSktLocalizationToolbox::SnapPoint3D(ZUKBaseUnknown* sketch, const double in[3], double out[2],
                                               const ZUKMathTransformation& placement)
{
    if (const HRESULT result = CheckSnapRequest(sketch, in, out); FAILED(result))
        return result;

    ZUKMathPlane plane;
    if (const HRESULT result = GetPlaneData(sketch, plane); FAILED(result))
        return result;
    // The plane is moved and the point is not, so `in` is expected in the space that the placement
    // leads to.
    if (!placement.IsIdentity())
        plane = placement.ApplyToPlane(plane);
    return SnapCoordinatesToGrid("SnapPoint3D", sketch, *ZUKSketcherSettings::GetSketcherSettings(),
                                 plane.Project(Vec3(in)), out);
}
