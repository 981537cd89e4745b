#pragma once

#include <ZUKBaseUnknown.h>

class ZUKI2DGeometricOperators;

/// Finds the sketch that a geometry belongs to.
class ZUK_EXPORT ZUKSketchDataToolbox
{
public:
    /// Queries the sketch of a sketch element or of a transient geometry. `E_NOINTERFACE` for any other object.
    static HRESULT GetSketchOnGeometry(IUnknown* geometry, const IID& iid, IUnknown** out);

    /// Those of the geometry's sketch, or else of the active one: a shape's access belongs to no sketch.
    static HRESULT GetSketchGeometricOperators(IUnknown* geometry, ZUKI2DGeometricOperators** out);

    /// `S_OK` for yes, `E_FAIL` for an element of another sketch. A transient geometry is inside any sketch.
    static HRESULT IsInsideSketch(IUnknown* element, IUnknown* sketch);

    /// `S_OK` when `owner` is the element's sketch, the element's own feature or one above it; else `E_INVALIDARG`.
    static HRESULT IsOwner(IUnknown* element, IUnknown* owner);
};

/// Preconditions for the platform: 1 when the object is a detail, or an instance of one; else 0.
extern "C" ZUK_EXPORT int ZUKSkuDetailPreCond(IUnknown* object);
extern "C" ZUK_EXPORT int ZUKSkuDittoPreCond(IUnknown* object);
