#pragma once

#include <ZUKBaseUnknown.h>

/// An object whose texts are looked up in the message catalogs.
class ZUK_EXPORT ZUKISktNLSAndRscSupport : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktNLSAndRscSupport, ZUKBaseUnknown);

public:
    /// The stem of its keys: a copy that the caller frees with `delete[]`.
    virtual HRESULT GetResourceName(char** out) const = 0;
};
