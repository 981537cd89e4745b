#pragma once

#include <ZUKIOrlUnit.h>

/// The type of a value.
class ZUK_EXPORT ZUKIOrlType : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKIOrlType, ZUKBaseUnknown);
};

/// A type whose values have a unit.
class ZUK_EXPORT ZUKIOrlMagnitude : public ZUKIOrlType
{
    ZUK_INTERFACE(ZUKIOrlMagnitude, ZUKIOrlType);

public:
    /// The unit in which the model holds such values. May be empty.
    virtual ZUKIOrlUnit_var ModelUnit() const = 0;
    /// The unit in which the user wants to see them. May be empty.
    virtual ZUKIOrlUnit_var CurrentUnit() const = 0;
    virtual void SetCurrentUnit(ZUKIOrlUnit* unit) = 0;
};

using ZUKIOrlType_var = ZUKHandle<ZUKIOrlType>;
using ZUKIOrlMagnitude_var = ZUKHandle<ZUKIOrlMagnitude>;
