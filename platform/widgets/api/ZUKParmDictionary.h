#pragma once

#include <ZUKIOrlMagnitude.h>

/// Makes units that belong to no document.
class ZUK_EXPORT ZUKParmFactory
{
public:
    /// `factor` is the standard value of one unit. The symbol is the name, unless the platform knows a shorter one.
    ZUKIOrlUnit_var CreateUnit(const ZUKUnicodeString& name, double factor) const;
};

/// The types of values. Those of lengths and angles answer ZUKIOrlMagnitude.
class ZUK_EXPORT ZUKParmDictionary
{
public:
    static const ZUKParmFactory& GetVolatileFactory();

    static ZUKIOrlType_var LengthType();
    static ZUKIOrlType_var AngleType();
    static ZUKIOrlType_var IntegerType();
    static ZUKIOrlType_var RealType();
};
