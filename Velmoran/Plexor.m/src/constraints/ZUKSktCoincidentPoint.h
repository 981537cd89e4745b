#pragma once

#include "constraints/ZUKSktPointConstraint.h"

/// Fixes the point on a point of its parent: the parent itself, its centre, its middle or one of its ends.
class ZUKSktCoincidentPoint : public ZUKSktBasePointConstraint
{
    ZUK_CLASS(ZUKSktCoincidentPoint, ZUKSktBasePointConstraint);

public:
    ZUKSktCoincidentPoint(IUnknown* access, IUnknown* parent, ZUKSktConstraintType kind,
                          const ZUKMathPoint2D& position);

    ZUKSktConstraintType GetType() const override { return _Relation.kind; }
    HRESULT GetElements(IUnknown** element, IUnknown** parent, IUnknown** third) const override;
    /// Never creates a point: `S_FALSE` when the parent has none there, `E_FAIL` without a parent.
    HRESULT GetCoincidentElement(IUnknown** out) const override;
    HRESULT IsSameAs(const ZUKSktConstraint& other) const override;

private:
    plexor::Relation _Relation;
};
