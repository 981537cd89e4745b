#pragma once

#include <ZUKBaseUnknown.h>

class ZUKISktParameter;

/// A shape that places its grip point for a parameter that has no locus of its own, such as a number of sides.
class ZUK_EXPORT ZUKISktComplexParamGeometry : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktComplexParamGeometry, ZUKBaseUnknown);

public:
    /// Where the current grip point goes for that value; `pos` may be null. E_FAIL when the shape refuses the value.
    virtual HRESULT GetPosFromParamValue(ZUKISktParameter* param, double value, double pos[2]) = 0;
    /// S_OK when `pos` suits the parameter; S_FALSE when the grip point must go to `newPos` instead.
    virtual HRESULT UpdatePosForParam(ZUKISktParameter* param, const double pos[2], double newPos[2]) = 0;
};
