#pragma once

#include <ZUKMathTransformation.h>

class ZUKViewer;

/// Places things in a sketch: the pointer, the sketch's plane, and positions on its grid.
/// The grid is the sketch's own when it has one, else that of the sketcher settings.
class ZUK_EXPORT ZUKSktLocalizationToolbox
{
public:
    /// In pixels. `E_FAIL` unless the viewer's latest event is a mouse event in its main viewpoint.
    static HRESULT GetMouseDevicePosition(ZUKViewer* viewer, double out[2]);

    static HRESULT GetPlaneData(ZUKBaseUnknown* sketchForm, ZUKMathPlane& plane);
    /// The plane of the sketch that owns the geometry.
    static HRESULT GetPlaneData(ZUKBaseUnknown* geometry, double origin[3], double hDir[3], double vDir[3]);

    /// Goes to the nearest node, halves away from zero. `S_FALSE`, and `out` is `in`, while snapping is off.
    /// An unusable grid is reported to the abend log: without a horizontal step nothing snaps, and that step stands in
    /// for a missing vertical one.
    static HRESULT SnapPoint2D(ZUKBaseUnknown* sketch, const double in[2], double out[2]);

    /// The same for the foot of a point in space, where the current editor has placed the sketch.
    static HRESULT SnapPoint3D(ZUKBaseUnknown* sketch, const double in[3], double out[2]);
    static HRESULT SnapPoint3D(ZUKBaseUnknown* sketch, const double in[3], double out[2],
                               const ZUKMathTransformation& placement);

    /// From the coordinates of a plane to those of space. `Real` is `double` or `float`.
    template <class Real>
    static void PointFrom2DTo3D(const double uv[2], const double origin[3], const double u[3], const double v[3],
                                Real out[3])
    {
        for (int axis = 0; axis < 3; ++axis)
            out[axis] = static_cast<Real>(uv[0] * u[axis] + origin[axis] + uv[1] * v[axis]);
    }

    template <class Real>
    static void VectorFrom2DTo3D(const double uv[2], const double u[3], const double v[3], Real out[3])
    {
        for (int axis = 0; axis < 3; ++axis)
            out[axis] = static_cast<Real>(uv[0] * u[axis] + uv[1] * v[axis]);
    }
};
