/*
 * Gives the elliptic, hyperbolic and parabolic candidates their shape. Each constructor passes the
 * elements and position to the base and copies the conic into a member, which the matching getter
 * hands out again. Nothing here changes the shape after construction.
 */
#include "constraints/ConicConstraints.h"

using namespace plexor;

namespace
{

// Shared by the ellipse and the hyperbola, which have the same fields. It has no failing case, and
// its S_OK is what makes ReadLocus accept the shape.
HRESULT StoreConic(const CentredConic& conic, double centre[2], double* angle, double* radiusA, double* radiusB)
{
    Store(centre, conic.centre);
    Store(angle, conic.angle);
    Store(radiusA, conic.radiusA);
    Store(radiusB, conic.radiusB);
    return S_OK;
}

} // namespace

// The conic is filled by position, so the arguments must follow the field order of CentredConic:
// centre, angle, radiusA, radiusB. Swapping the two radii there would still compile and turn the
// ellipse by a quarter.
ZUKSktEllipticConstraint::ZUKSktEllipticConstraint(IUnknown* access, IUnknown* parent, ZUKSktConstraintType kind,
                                                   const ZUKMathPoint2D& position, const double centre[2], double angle,
                                                   double radiusA, double radiusB)
    : ZUKSktBasicDirectionConstraint(access, parent, kind, position),
      _Ellipse{Required(centre), angle, radiusA, radiusB}
{
}

HRESULT ZUKSktEllipticConstraint::GetEllipseData(double centre[2], double* angle, double* radiusA,
                                                 double* radiusB) const
{
    return StoreConic(_Ellipse, centre, angle, radiusA, radiusB);
}

ZUKSktHyperbolicConstraint::ZUKSktHyperbolicConstraint(IUnknown* access, IUnknown* parent, ZUKSktConstraintType kind,
                                                       const ZUKMathPoint2D& position, const double centre[2],
                                                       double angle, double radiusA, double radiusB)
    : ZUKSktBasicDirectionConstraint(access, parent, kind, position),
      _Hyperbola{Required(centre), angle, radiusA, radiusB}
{
}

HRESULT ZUKSktHyperbolicConstraint::GetHyperbolaData(double centre[2], double* angle, double* radiusA,
                                                     double* radiusB) const
{
    return StoreConic(_Hyperbola, centre, angle, radiusA, radiusB);
}

ZUKSktParabolicConstraint::ZUKSktParabolicConstraint(IUnknown* access, IUnknown* parent, ZUKSktConstraintType kind,
                                                     const ZUKMathPoint2D& position, const double apex[2],
                                                     const double focus[2])
    : ZUKSktBasicDirectionConstraint(access, parent, kind, position), _Parabola{Required(apex), Required(focus)}
{
}

HRESULT ZUKSktParabolicConstraint::GetParabolaData(double apex[2], double focus[2]) const
{
    // Apex and focus are enough: the axis runs from the first to the second, and their distance
    // sets the opening.
    Store(apex, _Parabola.apex);
    Store(focus, _Parabola.focus);
    return S_OK;
}
