#pragma once

#include <ZUKBaseUnknown.h>

class ZUKMathPlane;

/// A sketch as the user sees it: its plane and its two axes.
class ZUK_EXPORT ZUKISktUISketchForm : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktUISketchForm, ZUKBaseUnknown);

public:
    virtual HRESULT GetPlane(ZUKMathPlane& plane) = 0;

    /// The axes are lines through the origin, of directions exactly (1, 0) and (0, 1). The caller gets one reference.
    virtual HRESULT GetHAxis(ZUKBaseUnknown** axis) = 0;
    virtual HRESULT GetVAxis(ZUKBaseUnknown** axis) = 0;
};
