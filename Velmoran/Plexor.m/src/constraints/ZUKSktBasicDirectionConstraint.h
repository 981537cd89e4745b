#pragma once

#include "constraints/ZUKSktBaseDirectionConstraint.h"

/// A direction candidate between an access of the shape and a model parent, which may be null.
class ZUKSktBasicDirectionConstraint : public ZUKSktBaseDirectionConstraint
{
    ZUK_CLASS(ZUKSktBasicDirectionConstraint, ZUKSktBaseDirectionConstraint);

public:
    ZUKSktConstraintType GetType() const override { return _Relation.kind; }
    HRESULT GetElements(IUnknown** element, IUnknown** parent, IUnknown** third) const override;
    HRESULT IsSameAs(const ZUKSktConstraint& other) const override;

protected:
    ZUKSktBasicDirectionConstraint(IUnknown* access, IUnknown* parent, ZUKSktConstraintType kind,
                                   const ZUKMathPoint2D& position);

    /// A locus datum given to a constructor, which cannot fail: a missing one is reported and taken as zero.
    static plexor::Vec2 Required(const double coords[2]);

    plexor::Relation _Relation;
};
