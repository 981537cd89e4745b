#pragma once

#include "constraints/ZUKSktDirectionConstraint.h"

/// Projects the pointer on the locus, and snaps along it. A subclass answers the one query that describes its locus,
/// in the conventions of `ZUKSktGeometricToolbox`; the others answer `E_FAIL`. Every output may be null.
class ZUKSktBaseDirectionConstraint : public ZUKSktDirectionConstraint
{
    ZUK_CLASS(ZUKSktBaseDirectionConstraint, ZUKSktDirectionConstraint);

public:
    using ZUKSktDirectionConstraint::ZUKSktDirectionConstraint;

    unsigned short GetDOF() const override { return 1; }
    HRESULT SnapOnGrid(const ZUKMathPoint2D& origin, const ZUKMathDirection2D& u, const ZUKMathDirection2D& v,
                       double stepU, double stepV, int polar) override;
    HRESULT SnapOnPoints(const ZUKMathDirection2D& u, const ZUKMathDirection2D& v,
                         const ZUKListValZUKMathPoint2D& points) override;
    HRESULT IsParallelType() const override { return plexor::YesOrNo(GetType() == ZUKSktConstraintType::Parallel); }
    HRESULT UpdatePosition(const ZUKMathPoint2D& pointer) override;

    virtual HRESULT GetLineData(double point[2], double vector[2]) const;
    virtual HRESULT GetCircleData(double centre[2], double* radius) const;
    virtual HRESULT GetEllipseData(double centre[2], double* angle, double* radiusA, double* radiusB) const;
    virtual HRESULT GetParabolaData(double apex[2], double focus[2]) const;
    virtual HRESULT GetHyperbolaData(double centre[2], double* angle, double* radiusA, double* radiusB) const;
    /// The range of a line locus that is bounded.
    virtual HRESULT GetLimits(double range[2]) const;
    /// The locus as a model curve.
    virtual HRESULT GetGeometry(const IID& iid, IUnknown** out) const;

private:
    /// Slides to where the locus meets the nearer of the lines through `target` along u and v. `S_FALSE` without one.
    HRESULT InternalSnap(const ZUKMathPoint2D* target, const ZUKMathDirection2D& u, const ZUKMathDirection2D& v,
                         bool polar);
};
