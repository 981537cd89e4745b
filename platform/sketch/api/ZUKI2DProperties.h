#pragma once

#include <ZUK2DEltType.h>
#include <ZUKBaseUnknown.h>

/// The kind of an element: ordinary geometry, construction geometry or an axis.
class ZUK_EXPORT ZUKI2DProperties : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKI2DProperties, ZUKBaseUnknown);

public:
    /// The EltType_ flags.
    virtual HRESULT GetEltType(unsigned char* flags) = 0;

    virtual HRESULT GetEltType(ZUK2DEltType* kind) = 0;
    virtual HRESULT SetEltType(ZUK2DEltType kind) = 0;
};
