#pragma once

#include "constraints/ZUKSktBaseConstraint.h"

/// A candidate that fixes the point: neither the pointer nor the grid moves it.
class ZUKSktPointConstraint : public ZUKSktBaseConstraint
{
    ZUK_CLASS(ZUKSktPointConstraint, ZUKSktBaseConstraint);

public:
    using ZUKSktBaseConstraint::ZUKSktBaseConstraint;

    unsigned short GetDOF() const override { return 2; }
    HRESULT SnapOnGrid(const ZUKMathPoint2D&, const ZUKMathDirection2D&, const ZUKMathDirection2D&, double, double,
                       int) override
    {
        return S_FALSE;
    }
    HRESULT UpdatePosition(const ZUKMathPoint2D&) override { return S_FALSE; }
};

/// A point candidate that is no combination.
class ZUKSktBasePointConstraint : public ZUKSktPointConstraint
{
    ZUK_CLASS(ZUKSktBasePointConstraint, ZUKSktPointConstraint);

public:
    using ZUKSktPointConstraint::ZUKSktPointConstraint;

    HRESULT IsParallelType() const override { return S_FALSE; }
};
