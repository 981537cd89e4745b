#pragma once

#include "constraints/ZUKSktBasicDirectionConstraint.h"
#include "geometry/Planar.h"

/// Keeps the point on a circle.
class ZUKSktCircularConstraint : public ZUKSktBasicDirectionConstraint
{
    ZUK_CLASS(ZUKSktCircularConstraint, ZUKSktBasicDirectionConstraint);

public:
    ZUKSktCircularConstraint(IUnknown* access, IUnknown* parent, ZUKSktConstraintType kind,
                             const ZUKMathPoint2D& position, const double centre[2], double radius);

    HRESULT GetCircleData(double centre[2], double* radius) const override;

protected:
    plexor::Circle2 _Circle;
};

/// The centre of a circle that touches a model circle, from outside or from inside as the pointer goes.
class ZUKSktTangencyCirCirCst : public ZUKSktCircularConstraint
{
    ZUK_CLASS(ZUKSktTangencyCirCirCst, ZUKSktCircularConstraint);

public:
    ZUKSktTangencyCirCirCst(IUnknown* access, IUnknown* parent, const ZUKMathPoint2D& position, const double centre[2],
                            double radius);

    HRESULT UpdatePosition(const ZUKMathPoint2D& pointer) override;
};
