/// The candidates whose locus is a conic.
#pragma once

#include "constraints/Locus.h"
#include "constraints/ZUKSktBasicDirectionConstraint.h"

/// `radiusB` lies along the angle.
class ZUKSktEllipticConstraint : public ZUKSktBasicDirectionConstraint
{
    ZUK_CLASS(ZUKSktEllipticConstraint, ZUKSktBasicDirectionConstraint);

public:
    // The centre is copied, so the caller's array need not outlive the call.
    ZUKSktEllipticConstraint(IUnknown* access, IUnknown* parent, ZUKSktConstraintType kind,
                             const ZUKMathPoint2D& position, const double centre[2], double angle, double radiusA,
                             double radiusB);

    // ReadLocus recognises an ellipse by the success of this query, after the line and circle
    // queries have failed.
    HRESULT GetEllipseData(double centre[2], double* angle, double* radiusA, double* radiusB) const override;

private:
    // With angle 0, radiusA 2 and radiusB 5, the ellipse reaches 5 along x and 2 along y from its
    // centre.
    plexor::CentredConic _Ellipse;
};

/// `radiusA` lies along the angle.
class ZUKSktHyperbolicConstraint : public ZUKSktBasicDirectionConstraint
{
    ZUK_CLASS(ZUKSktHyperbolicConstraint, ZUKSktBasicDirectionConstraint);

public:
    ZUKSktHyperbolicConstraint(IUnknown* access, IUnknown* parent, ZUKSktConstraintType kind,
                               const ZUKMathPoint2D& position, const double centre[2], double angle, double radiusA,
                               double radiusB);

    HRESULT GetHyperbolaData(double centre[2], double* angle, double* radiusA, double* radiusB) const override;

private:
    // With centre (0, 0), angle 0 and radiusA 3, the vertices lie at (3, 0) and (-3, 0).
    plexor::CentredConic _Hyperbola;
};

// Apex and focus must differ, as together they give the axis.
class ZUKSktParabolicConstraint : public ZUKSktBasicDirectionConstraint
{
    ZUK_CLASS(ZUKSktParabolicConstraint, ZUKSktBasicDirectionConstraint);

public:
    ZUKSktParabolicConstraint(IUnknown* access, IUnknown* parent, ZUKSktConstraintType kind,
                              const ZUKMathPoint2D& position, const double apex[2], const double focus[2]);

    HRESULT GetParabolaData(double apex[2], double focus[2]) const override;

private:
    // Apex (0, 0) and focus (0, 1) describe y = x * x / 4.
    plexor::ParabolaLocus _Parabola;
};
