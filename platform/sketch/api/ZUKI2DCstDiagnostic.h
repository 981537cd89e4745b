#pragma once

#include <ZUKBaseUnknown.h>

enum class ZUKSktDiagnosticState
{
    None = 0, ///< still free to move
    OverDefined = 1,
    NotConsistent = 2,
    NotChanged = 3,
    WellDefined = 4
};

/// How well the constraints of a sketch hold an element.
class ZUK_EXPORT ZUKI2DCstDiagnostic : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKI2DCstDiagnostic, ZUKBaseUnknown);

public:
    virtual HRESULT GetDiagnostic(ZUKSktDiagnosticState* state) = 0;
};
