#pragma once

#include <ZUKBaseUnknown.h>

/// The branch (a cosh t, b sinh t) of a hyperbola, on the side of its axis vector.
class ZUK_EXPORT ZUKI2DHyperbola : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKI2DHyperbola, ZUKBaseUnknown);

public:
    /// The axis is a unit vector. Any output may be null.
    virtual HRESULT GetHyperbolaData(double centre[2], double axis[2], double* a, double* b) = 0;

    /// Only the direction of the axis counts. Degenerate data fail and change nothing.
    virtual HRESULT SetHyperbolaData(const double centre[2], const double axis[2], double a, double b) = 0;
};

using ZUKI2DHyperbola_var = ZUKHandle<ZUKI2DHyperbola>;
