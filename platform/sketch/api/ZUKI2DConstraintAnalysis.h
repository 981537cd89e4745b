#pragma once

#include <ZUKList.h>

/// What relies on the elements of a sketch.
class ZUK_EXPORT ZUKI2DConstraintAnalysis : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKI2DConstraintAnalysis, ZUKBaseUnknown);

public:
    /// Appends the constraints on the given elements, and the curves that have one of them as their centre.
    virtual HRESULT GetDependencies(const ZUKListValZUKBaseUnknown_var& elements,
                                    ZUKListValZUKBaseUnknown_var& constraints,
                                    ZUKListValZUKBaseUnknown_var& curves) = 0;
};
