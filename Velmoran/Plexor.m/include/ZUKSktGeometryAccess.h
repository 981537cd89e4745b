#pragma once

#include <ZUKBaseUnknown.h>

class ZUKIEnumSktParameter;

/// One access of the shape being drawn (a grip point, its line, its circle...), presented as if it were geometry of
/// the sketch. It holds no geometry, only the pointer position for which the shape is to be asked.
class ZUK_EXPORT ZUKSktGeometryAccess : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKSktGeometryAccess, ZUKBaseUnknown);

public:
    /// The sketch object that stands behind the access; `S_FALSE` when this call made it, `E_FAIL` before the first
    /// `SetPosition`.
    virtual HRESULT GetModelAccess(const GUID& iid, IUnknown** out) = 0;
    /// `S_OK` when the shape accepts its current grip point there.
    virtual HRESULT IsAValidPos(const double pos[2]) = 0;
    virtual HRESULT SetPosition(const double pos[2]) = 0;
    /// The shape's parameters that belong to this access; `E_FAIL` before the first `SetPosition`.
    virtual HRESULT GetAccessParams(ZUKIEnumSktParameter** out) = 0;
};

// Preconditions for an application that wants an access to answer only the interfaces that suit it: 1 for yes.

/// Whether the access is of the kind of geometry that the interface reads.
ZUK_EXPORT int ZUKSktQVDGeomAccessPreCond(IUnknown* object, const IID& iid);
/// Whether the interface is `ZUKISktInternConstraintQuery` and the shape answers it.
ZUK_EXPORT int ZUKSktCstQueryGeomAccessPreCond(IUnknown* object, const IID& iid);
