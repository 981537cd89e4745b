#pragma once

#include <ZUKBaseUnknown.h>

/// Anything that can be read as a point of the sketch plane.
class ZUK_EXPORT QVDPoint2D : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(QVDPoint2D, ZUKBaseUnknown);

public:
    virtual HRESULT GetCoord(double point[2]) = 0;
};
