#pragma once

#include "constraints/ZUKSktBasicDirectionConstraint.h"
#include "geometry/Planar.h"

/// Keeps the point on the unbounded line through `point` along the unit `vector`.
class ZUKSktLineicConstraint : public ZUKSktBasicDirectionConstraint
{
    ZUK_CLASS(ZUKSktLineicConstraint, ZUKSktBasicDirectionConstraint);

public:
    ZUKSktLineicConstraint(IUnknown* access, IUnknown* parent, ZUKSktConstraintType kind,
                           const ZUKMathPoint2D& position, const double point[2], const double vector[2]);

    HRESULT GetLineData(double point[2], double vector[2]) const override;

protected:
    plexor::Line2 _Line;
};

/// An alignment with a distant point. It is a class of its own so as to be shown with a line to that point.
class ZUKSktCalloutConstraint : public ZUKSktLineicConstraint
{
    ZUK_CLASS(ZUKSktCalloutConstraint, ZUKSktLineicConstraint);

public:
    using ZUKSktLineicConstraint::ZUKSktLineicConstraint;
};

/// The centre of a circle that touches a model line: a parallel to that line, on the side where the pointer is.
class ZUKSktTangencyLnCirCst : public ZUKSktLineicConstraint
{
    ZUK_CLASS(ZUKSktTangencyLnCirCst, ZUKSktLineicConstraint);

public:
    ZUKSktTangencyLnCirCst(IUnknown* access, IUnknown* parent, const ZUKMathPoint2D& position, const double point[2],
                           const double vector[2]);

    HRESULT UpdatePosition(const ZUKMathPoint2D& pointer) override;
};
