#pragma once

#include <ZUKISktConstraintSource.h>

/// The candidate that a shape proposes on itself, with no model element: a horizontal line, an arc end at a round
/// angle. GetConstraint answers E_FAIL when the shape has no such candidate in its present state, and S_FALSE when the
/// pointer is too far.
class ZUK_EXPORT ZUKISktInternConstraintQuery : public ZUKISktConstraintSource
{
    ZUK_INTERFACE(ZUKISktInternConstraintQuery, ZUKISktConstraintSource);
};
