#pragma once

#include <ZUKBaseUnknown.h>

class QVDLine2D;

/// Sets what ZUKISktGripPointModifier reports for the current grip point.
class ZUK_EXPORT ZUKISktSmartGeomGPModifier : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktSmartGeomGPModifier, ZUKBaseUnknown);

public:
    /// The line (null for none) from which the direction is measured until the next activation. S_FALSE when nothing
    /// changed.
    virtual HRESULT SetDirectionRef(QVDLine2D* line) = 0;
};
