#pragma once

#include <ZUKBaseUnknown.h>

/// Anything that can be read as a whole ellipse. Any output may be null.
class ZUK_EXPORT QVDEllipse2D : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(QVDEllipse2D, ZUKBaseUnknown);

public:
    /// The axis vector is as long as the major radius; the ratio is minor over major, and may exceed 1.
    virtual HRESULT GetEllipseData(double centre[2], double majorAxis[2], double* ratio) = 0;
};
