#pragma once

#include <ZUKString.h>

/// A unit of measure. Standard values are metres and radians.
class ZUK_EXPORT ZUKIOrlUnit : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKIOrlUnit, ZUKBaseUnknown);

public:
    virtual double ConvertToMKS(double value) const = 0;
    virtual double ConvertFromMKS(double standardValue) const = 0;

    virtual const ZUKUnicodeString& Symbol() const = 0;
    /// The value in this unit with that many decimals, followed by the symbol.
    virtual ZUKUnicodeString Show(double standardValue, int decimals) const = 0;
};

using ZUKIOrlUnit_var = ZUKHandle<ZUKIOrlUnit>;
