/*
 * Handles a transformation as an origin and the images of the three axes, the columns of a matrix.
 * Composing and inverting push these parts through the point and vector mappings, of which only
 * the first adds the origin.
 */
#include <ZUKMathTransformation.h>

ZUKMathTransformation::ZUKMathTransformation(const ZUKMathPoint& origin, const ZUKMathVector& x, const ZUKMathVector& y,
                                             const ZUKMathVector& z)
    : _Origin(origin), _X(x), _Y(y), _Z(z)
{
}

ZUKMathTransformation::ZUKMathTransformation(const ZUKMathPlane& plane)
    : ZUKMathTransformation(plane.GetOrigin(), plane.GetFirstDirection(), plane.GetSecondDirection(), plane.GetNormal())
{
}

bool ZUKMathTransformation::IsIdentity() const
{
    const ZUKMathTransformation identity;
    return _Origin == identity._Origin && _X == identity._X && _Y == identity._Y && _Z == identity._Z;
}

ZUKMathPlane ZUKMathTransformation::ApplyToPlane(const ZUKMathPlane& plane) const
{
    return {ApplyToPoint(plane.GetOrigin()), ApplyToVector(plane.GetFirstDirection()),
            ApplyToVector(plane.GetSecondDirection())};
}

ZUKMathTransformation ZUKMathTransformation::GetInverse() const
{
    const double determinant = Dot(_X, Cross(_Y, _Z));
    // Cross products over the determinant give the inverse's rows, so the axes must be linearly
    // independent.
    const ZUKMathVector rows[] = {Cross(_Y, _Z) / determinant, Cross(_Z, _X) / determinant,
                                  Cross(_X, _Y) / determinant};
    const auto column = [&rows](int axis) { return ZUKMathVector(rows[0][axis], rows[1][axis], rows[2][axis]); };

    ZUKMathTransformation inverse({}, column(0), column(1), column(2));
    // Needs the inverse axes in place: for X = (2, 0, 0), unit Y and Z and origin (4, 0, 0), it
    // gives (-2, 0, 0).
    inverse._Origin = -inverse.ApplyToVector(_Origin);
    return inverse;
}

// The right operand acts first.
ZUKMathTransformation ZUKMathTransformation::operator*(const ZUKMathTransformation& first) const
{
    return {ApplyToPoint(first._Origin), ApplyToVector(first._X), ApplyToVector(first._Y), ApplyToVector(first._Z)};
}
