#pragma once

#include "constraints/ZUKSktBaseConstraint.h"

/// A candidate that keeps the point on a locus.
class ZUKSktDirectionConstraint : public ZUKSktBaseConstraint
{
    ZUK_CLASS(ZUKSktDirectionConstraint, ZUKSktBaseConstraint);

public:
    using ZUKSktBaseConstraint::ZUKSktBaseConstraint;
};
