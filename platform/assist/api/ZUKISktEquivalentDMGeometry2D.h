#pragma once

#include <ZUKBaseUnknown.h>

/// A pending shape that can pass for a model curve, which is how its preview is drawn.
class ZUK_EXPORT ZUKISktEquivalentDMGeometry2D : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktEquivalentDMGeometry2D, ZUKBaseUnknown);

public:
    /// The whole shape for the pointer at `pos`. `iid` must be that of QVDCurve2D. E_FAIL while there is no curve to
    /// show.
    virtual HRESULT GetDMGeomAdapter(const double pos[2], const IID& iid, IUnknown** out) = 0;
};
