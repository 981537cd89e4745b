#pragma once

#include <ZUKI2DCurve.h>
#include <ZUKI2DWFGeometry.h>

class ZUKModelForRep3D;

/// Shows what a curvilinear constraint measures: the arc of a sketch curve from one of its points to another, in the
/// sense of the curve's parameter, and so round the seam of a periodic curve if need be.
class ZUK_EXPORT ZUKSkt2DCurvilinearCstServices
{
public:
    /// Takes `*ioRep`, if set, out of the current editor's interactive set and releases it; then puts a new arc there,
    /// with an arrow in its middle that points from `point1` towards `point2`, and hands that to the caller. Without an
    /// editor or a sketch `*ioRep` is left null.
    static void CreateRepForCurvilinearCst(ZUKModelForRep3D** ioRep, ZUKI2DCurve_var& curve,
                                           ZUKI2DWFGeometry_var point1, ZUKI2DWFGeometry_var point2);
    /// Also releases the caller's reference.
    static void Remove3DRepFromISO(ZUKModelForRep3D* rep);

    /// The period (0 when there is none) and its origin. A null curve writes nothing.
    static void GetPeriodicity(const ZUKI2DCurve_var& curve, double* out);
    static unsigned char IsCurvePeriodic(const ZUKI2DCurve_var& curve);
};
