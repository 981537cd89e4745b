#pragma once

#include "constraints/ZUKSktBaseCombinedConstraint.h"

/// The crossing of two direction candidates; of two crossings, the one nearer the first part.
class ZUKSktInterDirConstraint : public ZUKSktBaseCombinedConstraint
{
    ZUK_CLASS(ZUKSktInterDirConstraint, ZUKSktBaseCombinedConstraint);

public:
    using ZUKSktBaseCombinedConstraint::ZUKSktBaseCombinedConstraint;

    /// Elliptic and parabolic loci cross nothing, a hyperbolic one only a line. A line crosses within its range. A
    /// point on a segment or an arc combines only when the nearer crossing lies between the curve's ends. A typed
    /// value's line or circle holds the point exactly.
    HRESULT Compute() override;
};
