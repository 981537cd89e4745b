/// Lines and planes in space.
#pragma once

#include <ZUKMathVector.h>

class ZUK_EXPORT ZUKMathLine
{
public:
    /// The x axis.
    ZUKMathLine() = default;
    ZUKMathLine(const ZUKMathPoint& origin, const ZUKMathDirection& direction) : _Origin(origin), _Direction(direction)
    {
    }

    /// The line from one point through another. `E_FAIL`, and no change, when they are the same.
    HRESULT Set(const ZUKMathPoint& from, const ZUKMathPoint& through);

    const ZUKMathPoint& GetOrigin() const { return _Origin; }
    const ZUKMathDirection& GetDirection() const { return _Direction; }

private:
    ZUKMathPoint _Origin;
    ZUKMathDirection _Direction;
};

/// A plane with an orthonormal frame of its own.
class ZUK_EXPORT ZUKMathPlane
{
public:
    /// The XY plane.
    ZUKMathPlane() = default;
    /// As `Set`; the XY plane when that fails.
    ZUKMathPlane(const ZUKMathPoint& origin, const ZUKMathVector& first, const ZUKMathVector& second);

    /// Makes the directions unit vectors, and the second perpendicular to the first. `E_FAIL`, and no change, when
    /// they span no plane or something is not finite.
    HRESULT Set(const ZUKMathPoint& origin, const ZUKMathVector& first, const ZUKMathVector& second);

    const ZUKMathPoint& GetOrigin() const { return _Origin; }
    const ZUKMathVector& GetFirstDirection() const { return _First; }
    const ZUKMathVector& GetSecondDirection() const { return _Second; }
    ZUKMathVector GetNormal() const { return Cross(_First, _Second); }

    ZUKMathPoint EvalPoint(const ZUKMathPoint2D& uv) const { return _Origin + uv.x() * _First + uv.y() * _Second; }
    /// The plane coordinates of the point's foot.
    ZUKMathPoint2D Project(const ZUKMathPoint& point) const
    {
        return {Dot(point - _Origin, _First), Dot(point - _Origin, _Second)};
    }

private:
    ZUKMathPoint _Origin;
    ZUKMathVector _First{1, 0, 0};
    ZUKMathVector _Second{0, 1, 0};
};

/// 1 when the line meets the plane in one point: at (u, v) in the plane, and `along` from the line's origin.
/// 0, with nothing written, when the sine of their angle is within the tolerance.
ZUK_EXPORT int Intersect(const ZUKMathPlane& plane, const ZUKMathLine& line, double& u, double& v, double& along,
                         double tolerance);
