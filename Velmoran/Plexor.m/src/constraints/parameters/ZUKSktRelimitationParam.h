#pragma once

#include "constraints/parameters/ZUKSktBasicParameter.h"

/// Has no value: it only holds the ends of a hyperbola or a parabola on the curve, which is its support.
class ZUKSktRelimitationParam : public ZUKSktBasicParameter
{
    ZUK_CLASS(ZUKSktRelimitationParam, ZUKSktBasicParameter);

public:
    explicit ZUKSktRelimitationParam(ZUKString name);

    HRESULT SetElement(IUnknown* support) override;
    HRESULT SetValue(const double*, const Status*) override { return E_NOTIMPL; }
    HRESULT UpdateFromPosition(const double[2]) override { return S_FALSE; }
    HRESULT GetGeometry(const IID& iid, IUnknown** out) const override;
    /// The grid only cuts the piece that is trimmed so far. A cut more than a cell away, which may lie on the other
    /// arm, is not taken: `S_FALSE`.
    HRESULT SnapOnGrid(const ZUKMathPoint2D& origin, const ZUKMathDirection2D& u, const ZUKMathDirection2D& v,
                       double stepU, double stepV, int polar) override;
};
