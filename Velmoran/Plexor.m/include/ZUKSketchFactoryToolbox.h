#pragma once

#include <ZUK2DCstType.h>
#include <ZUKBaseUnknown.h>

class ZUKI2DConstraintFactory;

/// Creates sketch constraints as far as the user's settings allow.
class ZUK_EXPORT ZUKSketchFactoryToolbox
{
public:
    /// Uses the active sketch's factory when given none. `E_FAIL` when the settings forbid the type or the factory
    /// declines; whether geometric or dimensional constraints are wanted at all is for the caller to check.
    /// With neither `iid` nor `out` the constraint is created all the same, but the answer is `E_INVALIDARG`.
    static HRESULT CreateConstraint(ZUKBaseUnknown* e1, const double* p1, ZUKBaseUnknown* e2, const double* p2,
                                    ZUKBaseUnknown* e3, const double* p3, ZUKBaseUnknown* e4, ZUK2DCstType type, int i1,
                                    int i2, ZUKI2DConstraintFactory* factory, const IID* iid, IUnknown** out);

    /// Ties the start (index 0) and the end (1) of a curve to `points`, one of which may be null. A sketch point
    /// becomes that end. Any other element gets an "on" constraint with the curve's own end point, and the caller gets
    /// both, with a reference each. `S_FALSE` when that takes a geometric constraint and the settings want none.
    static HRESULT SetLimitPoints(IUnknown& curve, IUnknown* const points[2], IUnknown* constraints[2],
                                  IUnknown* limitPoints[2]);
};
