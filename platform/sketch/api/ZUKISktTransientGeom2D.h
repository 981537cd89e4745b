#pragma once

#include <ZUKBaseUnknown.h>

enum class ZUKTransientState
{
    Withheld = 0,
    Offered = 1 ///< the pick assistance may use it
};

/// The image in a sketch plane of geometry that lies behind the sketch. It is not an element of the sketch.
class ZUK_EXPORT ZUKISktTransientGeom2D : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktTransientGeom2D, ZUKBaseUnknown);

public:
    /// Queries the owning sketch. `E_FAIL` once the geometry has left it.
    virtual HRESULT GetSketch(const IID& iid, IUnknown** sketch) = 0;

    virtual ZUKTransientState GetTransientState() = 0;
};
