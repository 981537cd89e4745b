#pragma once

#include <ZUKList.h>

/// How the curves of a sketch hang together.
class ZUK_EXPORT ZUKI2DTopologicalOperators : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKI2DTopologicalOperators, ZUKBaseUnknown);

public:
    /// Appends the curves that end at the point, each once. Construction curves are left out unless asked for.
    virtual HRESULT GetConnectedCurves(ZUKBaseUnknown* point, ZUKListValZUKBaseUnknown_var& curves,
                                       bool withConstruction) = 0;
};
