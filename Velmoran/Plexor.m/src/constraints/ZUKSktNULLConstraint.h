/*
 * Stands for a position with no relation to any element, so the queries about elements and model
 * constraints answer `S_FALSE`, while the snaps and the pointer may still move it.
 */
#pragma once

#include "constraints/ZUKSktBaseConstraint.h"

/// The free position: the pointer itself, bound to nothing but the grid.
class ZUKSktNULLConstraint : public ZUKSktBaseConstraint
{
    ZUK_CLASS(ZUKSktNULLConstraint, ZUKSktBaseConstraint);

public:
    using ZUKSktBaseConstraint::ZUKSktBaseConstraint;

    ZUKSktConstraintType GetType() const override { return ZUKSktConstraintType::None; }
    // Counts the coordinates that the candidate fixes: 0 here, 2 for a `ZUKSktPointConstraint`.
    unsigned short GetDOF() const override { return 0; }
    HRESULT GetElements(IUnknown**, IUnknown**, IUnknown**) const override { return S_FALSE; }
    HRESULT CreateModelConstraint(ZUKListValZUKBaseUnknown_var*) override { return S_FALSE; }
    HRESULT SnapOnGrid(const ZUKMathPoint2D& origin, const ZUKMathDirection2D& u, const ZUKMathDirection2D& v,
                       double stepU, double stepV, int polar) override;
    /// `E_FAIL` for an empty list.
    HRESULT SnapOnPoints(const ZUKMathDirection2D& u, const ZUKMathDirection2D& v,
                         const ZUKListValZUKMathPoint2D& points) override;
    // Differs from the `S_FALSE` of `ZUKSktBasePointConstraint`; a caller that tests only for
    // `S_OK` sees no difference.
    HRESULT IsParallelType() const override { return E_FAIL; }
    /// `E_FAIL` while locked.
    HRESULT UpdatePosition(const ZUKMathPoint2D& pointer) override;
};
