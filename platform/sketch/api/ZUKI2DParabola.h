#pragma once

#include <ZUKBaseUnknown.h>

/// The parabola y^2 = p x in the frame of its apex and axis, p being four focal distances.
class ZUK_EXPORT ZUKI2DParabola : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKI2DParabola, ZUKBaseUnknown);

public:
    /// The axis points to the focus; its length means nothing. Any output may be null.
    virtual HRESULT GetParabolaData(double apex[2], double axis[2], double* p) = 0;

    /// Degenerate data fail and change nothing.
    virtual HRESULT SetParabolaData(const double apex[2], const double axis[2], double p) = 0;
};

using ZUKI2DParabola_var = ZUKHandle<ZUKI2DParabola>;
