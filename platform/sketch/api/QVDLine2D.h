#pragma once

#include <ZUKBaseUnknown.h>

/// Anything that can be read as an unbounded line. Either output may be null.
class ZUK_EXPORT QVDLine2D : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(QVDLine2D, ZUKBaseUnknown);

public:
    /// The direction is a unit vector.
    virtual HRESULT GetLineData(double origin[2], double direction[2]) = 0;
};
