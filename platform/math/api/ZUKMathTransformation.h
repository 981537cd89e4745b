#pragma once

#include <ZUKMathPlane.h>

/// An affine map of space: where the origin goes, and what becomes of the three axes.
class ZUK_EXPORT ZUKMathTransformation
{
public:
    /// The identity.
    ZUKMathTransformation() = default;
    ZUKMathTransformation(const ZUKMathPoint& origin, const ZUKMathVector& x, const ZUKMathVector& y,
                          const ZUKMathVector& z);
    /// Lays the XY plane on that plane.
    explicit ZUKMathTransformation(const ZUKMathPlane& plane);

    bool IsIdentity() const;

    ZUKMathPoint ApplyToPoint(const ZUKMathPoint& point) const { return _Origin + ApplyToVector(point); }
    ZUKMathVector ApplyToVector(const ZUKMathVector& v) const { return v.x() * _X + v.y() * _Y + v.z() * _Z; }
    ZUKMathPlane ApplyToPlane(const ZUKMathPlane& plane) const;

    /// The map must not flatten space.
    ZUKMathTransformation GetInverse() const;

    /// Applies `first`, then this.
    ZUKMathTransformation operator*(const ZUKMathTransformation& first) const;

private:
    ZUKMathPoint _Origin;
    ZUKMathVector _X{1, 0, 0};
    ZUKMathVector _Y{0, 1, 0};
    ZUKMathVector _Z{0, 0, 1};
};
