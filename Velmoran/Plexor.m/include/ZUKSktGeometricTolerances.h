#pragma once

#include <ZUKSktExtremeScaleServices.h>
#include <ZUKTolerance.h>

/// The library's numerical tolerances. Lengths follow the size scale of the current model at every call; the values
/// quoted are those of the normal scale.
class ZUK_EXPORT ZUKSktGeometricTolerances
{
public:
    /// 1e-5 radians at any scale: below it a sine or a cosine is zero.
    static double GetAngle() { return _Angle(CurrentScale()); }
    /// 0.03: the sag with which curves are drawn.
    static double GetArrow() { return _Arrow(CurrentScale()); }
    /// 1e-3: below it a length is zero.
    static double GetResolution() { return _Resolution(CurrentScale()); }
    /// The square of the resolution, for squared distances.
    static double GetResolution2() { return _Resolution2(CurrentScale()); }
    /// 1e-3: the smallest circle.
    static double GetMinRadius() { return _MinRad(CurrentScale()); }
    /// 1e5: coordinates beyond it are outside the model.
    static double GetModelSize() { return _ModelSize(CurrentScale()); }
    /// 1e6: the largest circle; a limit this far out is open.
    static double GetInfinite() { return _Infinite(CurrentScale()); }

    static double GetEpsg() { return ZUKGetDefaultTolerance().Epsg; }
    static double GetEpsilon() { return ZUKGetDefaultTolerance().Epsilon; }
    static double GetEpsRelativef() { return ZUKGetDefaultTolerance().EpsRelativef; }
    static double GetEpsgWithScale() { return GetEpsg() * Scales::GetCurrentScaleFactor(); }
    static double GetEpsilonWithScale() { return GetEpsilon() * Scales::GetCurrentScaleFactor(); }

    /// The same for a model other than the current one.
    static double GetAngleWithScale(ZUKOrlScale scale) { return _Angle(scale); }
    static double GetArrowWithScale(ZUKOrlScale scale) { return _Arrow(scale); }
    static double GetResolutionWithScale(ZUKOrlScale scale) { return _Resolution(scale); }
    static double GetResolution2WithScale(ZUKOrlScale scale) { return _Resolution2(scale); }
    static double GetMinRadiusWithScale(ZUKOrlScale scale) { return _MinRad(scale); }
    static double GetModelSizeWithScale(ZUKOrlScale scale) { return _ModelSize(scale); }
    static double GetInfiniteWithScale(ZUKOrlScale scale) { return _Infinite(scale); }

protected:
    static double _Angle(ZUKOrlScale) { return 1e-5; }
    static double _Arrow(ZUKOrlScale scale) { return Scales::GetScaleFactorFromScale(scale) * 0.03; }
    static double _Resolution(ZUKOrlScale scale) { return _ModelSize(scale) * 1e-8; }
    static double _Resolution2(ZUKOrlScale scale) { return _Resolution(scale) * _Resolution(scale); }
    static double _MinRad(ZUKOrlScale scale) { return Scales::GetScaleFactorFromScale(scale) * 0.001; }
    static double _ModelSize(ZUKOrlScale scale) { return Scales::GetScaleFactorFromScale(scale) * 100000.0; }
    static double _Infinite(ZUKOrlScale scale) { return _ModelSize(scale) * 10.0; }

private:
    using Scales = ZUKSktExtremeScaleServices;

    static ZUKOrlScale CurrentScale() { return Scales::GetCurrentOrlScale(); }
};
