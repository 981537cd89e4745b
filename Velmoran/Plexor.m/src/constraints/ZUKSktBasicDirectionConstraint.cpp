/*
 * Answers questions about the kind and elements of a direction candidate from its stored relation,
 * and leaves the locus to derived classes. A derived constructor can pass raw coordinates through
 * the conversion here while it initialises its members.
 */
#include "constraints/ZUKSktBasicDirectionConstraint.h"

#include "Assertions.h"

using namespace plexor;

ZUKSktBasicDirectionConstraint::ZUKSktBasicDirectionConstraint(IUnknown* access, IUnknown* parent,
                                                               ZUKSktConstraintType kind,
                                                               const ZUKMathPoint2D& position)
    : ZUKSktBaseDirectionConstraint(position), _Relation{kind, access, parent}
{
}

HRESULT ZUKSktBasicDirectionConstraint::GetElements(IUnknown** element, IUnknown** parent, IUnknown** third) const
{
    return _Relation.GetElements(element, parent, third);
}

HRESULT ZUKSktBasicDirectionConstraint::IsSameAs(const ZUKSktConstraint& other) const
{
    // The cast gives null for a candidate of another class, and the chain of tests below stops
    // there before `like` is read.
    const auto* like = ZUKSysDynamicCast<ZUKSktBasicDirectionConstraint>(&other);
    return YesOrNo(like && ZUKSktBaseConstraint::IsSameAs(other) == S_OK && _Relation.HasSameElements(like->_Relation));
}

Vec2 ZUKSktBasicDirectionConstraint::Required(const double coords[2])
{
    if (coords)
        return Vec2(coords);
    AssertOnPointer();
    return {};
}
