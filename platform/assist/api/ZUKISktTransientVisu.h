#pragma once

#include <ZUKBaseUnknown.h>

class ZUK3DRep;

/// Geometry that the viewer does not show, but that can be shown while a candidate refers to it.
class ZUK_EXPORT ZUKISktTransientVisu : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktTransientVisu, ZUKBaseUnknown);

public:
    /// For the caller to put in a bag; may be null.
    virtual ZUK3DRep* GetTransientRep() = 0;
};
