#pragma once

#include "constraints/ZUKSktPointConstraint.h"

/// Two candidates that hold at once, and so fix the point.
class ZUKSktCombinedConstraint : public ZUKSktPointConstraint
{
    ZUK_CLASS(ZUKSktCombinedConstraint, ZUKSktPointConstraint);

public:
    /// The two parts, each with a reference.
    virtual HRESULT GetParents(ZUKSktConstraint** first, ZUKSktConstraint** second) const = 0;
};
