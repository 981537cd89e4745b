/// What the source files of `ZUKSktGeometricToolbox` share.
#pragma once

#include "Assertions.h"
#include "geometry/Planar.h"

namespace plexor
{

/// What an operation that answers a measure does about a null argument.
inline double AssertAndAnswerZero(SourceLine where = SourceLine())
{
    AssertOnPointer("", where);
    return 0;
}

/// The frame in which a conic has its plain equation.
class ConicFrame
{
public:
    ConicFrame(const double centre[2], double angle) : _Origin(centre), _XAxis(UnitVector(angle)) {}

    /// The frame whose y axis is that unit vector.
    static ConicFrame AlongY(Vec2 origin, Vec2 yAxis) { return {origin, -Perpendicular(yAxis)}; }

    Vec2 ToLocal(Vec2 point) const { return Turn(point - _Origin); }
    Line2 ToLocal(const Line2& line) const { return {ToLocal(line.origin), Turn(line.dir)}; }
    Vec2 ToSketch(Vec2 local) const { return _Origin + local.x() * _XAxis + local.y() * Perpendicular(_XAxis); }

private:
    ConicFrame(Vec2 origin, Vec2 xAxis) : _Origin(origin), _XAxis(xAxis) {}

    Vec2 Turn(Vec2 v) const { return {Dot(_XAxis, v), Cross(_XAxis, v)}; }

    Vec2 _Origin;
    Vec2 _XAxis;
};

/// The parabola y = x^2 / (4 focal) of a frame.
struct FramedParabola
{
    /// None when the focus is on the apex.
    static std::optional<FramedParabola> From(const double apex[2], const double focus[2])
    {
        const Vec2 axis = Vec2(focus) - Vec2(apex);
        const double focal = Norm(axis);
        if (!(focal > Tolerances::GetResolution()))
            return std::nullopt;
        return FramedParabola{ConicFrame::AlongY(Vec2(apex), axis / focal), focal};
    }

    Vec2 At(double x) const { return {x, x * x / (4 * focal)}; }

    ConicFrame frame;
    double focal;
};

/// The roots (-h + sqrt(discriminant)) / a and (-h - sqrt(discriminant)) / a of a t^2 + 2 h t + c.
struct QuadraticRoots
{
    double plus;
    double minus;
};

/// Loses no digits to cancellation. The caller gives h^2 - a c, since it usually knows a better form of that; when
/// it is not positive, both roots are the double one.
inline QuadraticRoots SolveQuadratic(double a, double h, double c, double discriminant)
{
    if (!(discriminant > 0))
        return {-h / a, -h / a};
    const double q = h >= 0 ? -h - std::sqrt(discriminant) : -h + std::sqrt(discriminant);
    return h >= 0 ? QuadraticRoots{c / q, q / a} : QuadraticRoots{q / a, c / q};
}

/// Whether a parameter lies within the limits of a line. Limits that enclose nothing hold nothing back.
bool IsParamInLimits(double parameter, const double* limits);

// Real roots of polynomials; each answers how many it wrote, none for a null array. Degrees 3 and 4 are monic.

int MathEquation1(double* roots, const double& a, const double& b);
int MathEquation2(double* roots, const double& a, const double& b, const double& c);
int MathEquation3(double* roots, const double& a, const double& b, const double& c);
int MathEquation4(double* roots, const double& a, const double& b, const double& c, const double& d);

} // namespace plexor
