/*
 * Builds lines and planes from raw points and vectors, refusing degenerate input before any member
 * changes, and intersects the two.
 */
#include <ZUKMathPlane.h>

#include <ZUKTolerance.h>

HRESULT ZUKMathLine::Set(const ZUKMathPoint& from, const ZUKMathPoint& through)
{
    // Written as a negation so that NaN is refused too.
    if (!(Distance2(from, through) > 0))
        return E_FAIL;
    *this = {from, through - from};
    return S_OK;
}

ZUKMathPlane::ZUKMathPlane(const ZUKMathPoint& origin, const ZUKMathVector& first, const ZUKMathVector& second)
{
    Set(origin, first, second);
}

HRESULT ZUKMathPlane::Set(const ZUKMathPoint& origin, const ZUKMathVector& first, const ZUKMathVector& second)
{
    // A zero vector gives 0/0, a NaN that fails the test below.
    const double sine = Norm(Cross(first, second)) / (Norm(first) * Norm(second));
    if (!(sine > ZUKGetDefaultTolerance().Epsg) || !IsFinite(origin))
        return E_FAIL;

    _Origin = origin;
    _First = Normalized(first);
    // Removes the part along the first direction: (1, 1, 0) against (1, 0, 0) leaves (0, 1, 0).
    _Second = Normalized(second - Dot(second, _First) * _First);
    return S_OK;
}

int Intersect(const ZUKMathPlane& plane, const ZUKMathLine& line, double& u, double& v, double& along, double tolerance)
{
    const ZUKMathVector normal = plane.GetNormal();
    // Both vectors have length 1, so their product is the sine of the angle between line and
    // plane.
    const double sine = Dot(line.GetDirection(), normal);
    if (!(std::abs(sine) > tolerance))
        return 0;

    along = Dot(plane.GetOrigin() - line.GetOrigin(), normal) / sine;
    const ZUKMathPoint2D hit = plane.Project(line.GetOrigin() + along * line.GetDirection());
    u = hit.x();
    v = hit.y();
    return 1;
}
