#pragma once

#include <ZUKBaseUnknown.h>

/// Marks an element that may be the parent of a sketch constraint made by the assistant.
class ZUK_EXPORT ZUKISktConstraintParent : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISktConstraintParent, ZUKBaseUnknown);
};
