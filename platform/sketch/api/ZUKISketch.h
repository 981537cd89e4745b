#pragma once

#include <ZUKBaseUnknown.h>

/// A sketch: a plane with geometry and constraints on it.
class ZUK_EXPORT ZUKISketch : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISketch, ZUKBaseUnknown);

public:
    virtual HRESULT GetPlaneAxes(double origin[3], double hDirection[3], double vDirection[3]) = 0;

    /// Asks the sketch to solve its constraints.
    virtual HRESULT Evaluate() = 0;

    /// Asks the sketch to bring what depends on it up to date.
    virtual HRESULT Update() = 0;
};
