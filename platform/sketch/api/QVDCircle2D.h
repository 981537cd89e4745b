#pragma once

#include <ZUKBaseUnknown.h>

/// Anything that can be read as a whole circle. Either output may be null.
class ZUK_EXPORT QVDCircle2D : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(QVDCircle2D, ZUKBaseUnknown);

public:
    virtual HRESULT GetCircleData(double centre[2], double* radius) = 0;
};
