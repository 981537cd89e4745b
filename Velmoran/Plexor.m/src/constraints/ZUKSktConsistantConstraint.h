#pragma once

#include "constraints/ZUKSktBaseCombinedConstraint.h"

/// A point candidate (first) that lies on the locus of a direction candidate (second).
class ZUKSktConsistantConstraint : public ZUKSktBaseCombinedConstraint
{
    ZUK_CLASS(ZUKSktConsistantConstraint, ZUKSktBaseCombinedConstraint);

public:
    using ZUKSktBaseCombinedConstraint::ZUKSktBaseCombinedConstraint;

    HRESULT GetCoincidentElement(IUnknown** out) const override { return _First->GetCoincidentElement(out); }
    HRESULT Compute() override;
};
