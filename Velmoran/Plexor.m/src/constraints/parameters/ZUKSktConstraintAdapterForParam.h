#pragma once

#include "constraints/ZUKSktBaseConstraint.h"

#include <ZUKISktParameter.h>

class ZUKISktComplexParamGeometry;

/// Presents a typed value of a parameter that is no candidate as one, so that it can be valuated like the others. The
/// shape says where the value puts the grip point. It has no locus, starts inactive and creates nothing.
class ZUKSktConstraintAdapterForParam : public ZUKSktBaseConstraint
{
    ZUK_CLASS(ZUKSktConstraintAdapterForParam, ZUKSktConstraint);

public:
    ZUKSktConstraintAdapterForParam(ZUKISktParameter* param, double value, ZUKISktComplexParamGeometry* geometry);
    ~ZUKSktConstraintAdapterForParam() override;

    ZUKSktConstraintType GetType() const override { return ZUKSktConstraintType::Parameter; }
    unsigned short GetDOF() const override { return 1; }
    HRESULT GetElements(IUnknown** element, IUnknown** parent, IUnknown** third) const override;
    HRESULT CreateModelConstraint(ZUKListValZUKBaseUnknown_var*) override { return S_FALSE; }
    HRESULT SnapOnGrid(const ZUKMathPoint2D&, const ZUKMathDirection2D&, const ZUKMathDirection2D&, double, double,
                       int) override
    {
        return S_FALSE;
    }
    HRESULT IsParallelType() const override { return S_FALSE; }
    HRESULT IsSameAs(const ZUKSktConstraint& other) const override { return plexor::YesOrNo(IsEqual(&other)); }
    /// `S_FALSE` when the position does not change.
    HRESULT UpdatePosition(const ZUKMathPoint2D& pointer) override;

private:
    ZUKHandle<ZUKISktParameter> _Param;
    ZUKHandle<ZUKISktComplexParamGeometry> _Geometry;
};
