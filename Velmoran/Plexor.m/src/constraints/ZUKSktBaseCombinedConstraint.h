#pragma once

#include "constraints/ZUKSktCombinedConstraint.h"

/// Holds the two parts, which keep their own kinds and elements. It has a position only once `Compute` has succeeded.
class ZUKSktBaseCombinedConstraint : public ZUKSktCombinedConstraint
{
    ZUK_CLASS(ZUKSktBaseCombinedConstraint, ZUKSktCombinedConstraint);

public:
    ZUKSktBaseCombinedConstraint(ZUKSktConstraint& first, ZUKSktConstraint& second, ZUKSktConstraintType kind);

    ZUKSktConstraintType GetType() const override { return _Kind; }
    HRESULT GetElements(IUnknown**, IUnknown**, IUnknown**) const override { return S_FALSE; }
    /// Value parameters are left out: they make their dimensions when the shape is committed.
    HRESULT CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created) override;
    HRESULT IsParallelType() const override { return E_FAIL; }
    HRESULT IsSameAs(const ZUKSktConstraint& other) const override;
    /// These two reach the parts as well.
    HRESULT Activate() override;
    HRESULT Unactivate() override;
    HRESULT GetParents(ZUKSktConstraint** first, ZUKSktConstraint** second) const override;

    /// `S_OK` when the parts have a common point and the shape accepts it. This class asks only the shape.
    virtual HRESULT Compute();

protected:
    ZUKHandle<ZUKSktConstraint> _First;
    ZUKHandle<ZUKSktConstraint> _Second;

private:
    ZUKSktConstraintType _Kind;
};
