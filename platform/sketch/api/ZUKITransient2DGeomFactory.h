#pragma once

#include <ZUKMathVector.h>

class ZUKPathElement;

/// Offered by a sketch that can project what is picked behind it.
class ZUK_EXPORT ZUKITransient2DGeomFactory : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKITransient2DGeomFactory, ZUKBaseUnknown);

public:
    /// `S_OK`: the transient geometries that stand for the picked path were appended. `S_FALSE`: the path stands for
    /// itself. `position` is the pointer in the sketch plane, or null.
    virtual HRESULT GetTransientGeometries(ZUKPathElement* sketchPath, ZUKPathElement* picked,
                                           ZUKListValZUKBaseUnknown_var& geometries,
                                           const ZUKMathPoint2D* position) = 0;
};
