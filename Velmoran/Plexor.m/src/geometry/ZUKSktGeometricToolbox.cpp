// Points, vectors, angles and lines.
#include <ZUKSktGeometricToolbox.h>

#include "Assertions.h"
#include "geometry/ToolboxAlgebra.h"

#include <algorithm>
#include <limits>

using namespace plexor;

namespace
{

/// Judged by angle, as seen from the line's origin.
bool IsPointOnLn(const Line2& line, Vec2 point)
{
    // The permitted offset grows with the distance from the origin: with an angular tolerance of
    // 0.001, a point 1000 away may lie almost 1 off the line. A point at the origin needs the
    // first test, since the strict comparison of 0 with 0 would refuse it.
    const double distance2 = Distance2(point, line.origin);
    return distance2 < Tolerances::GetResolution2() ||
           line.DistanceTo(point) < Tolerances::GetAngle() * std::sqrt(distance2);
}

/// The parameter on `line` at which the other one crosses it; they must not be parallel.
double CrossingParameter(const Line2& line, const Line2& other)
{
    // Follows from requiring that the point at t, less the other origin, have no cross product
    // with the other direction. For a line from (0,0) along (1,0) and another from (3,-1) along
    // (0,1), this is -3 / -1 = 3. Parallel lines would make the divisor zero.
    return Cross(other.dir, other.origin - line.origin) / Cross(other.dir, line.dir);
}

/// The parameter at which two pieces of one line touch end to end.
std::optional<double> CommonEnd(const double lim1[2], const double lim2[2])
{
    // For 0 to 2 and 2 to 5 the second test matches and gives 2.
    if (std::abs(lim1[0] - lim2[1]) < Tolerances::GetResolution())
        return lim1[0];
    if (std::abs(lim1[1] - lim2[0]) < Tolerances::GetResolution())
        return lim1[1];
    return std::nullopt;
}

} // namespace

bool plexor::IsParamInLimits(double parameter, const double* limits)
{
    // Null limits, or a pair that is empty or reversed, restrict nothing.
    if (!limits || limits[1] <= limits[0] + Tolerances::GetResolution())
        return true;
    // An infinite limit leaves its side open. With limits 0 and infinite, -1 is refused and any
    // parameter from 0 up is accepted. The finite comparisons are exact, without tolerance.
    const bool beyondEnd = limits[1] < Tolerances::GetInfinite() && parameter > limits[1];
    const bool beforeStart = std::abs(limits[0]) < Tolerances::GetInfinite() && parameter < limits[0];
    return !beyondEnd && !beforeStart;
}

// The angle that turns u into v, over a full turn, so swapping the arguments changes the result.
double ZUKSktGeometricToolbox::AngleVectVect(const double u[2], const double v[2])
{
    if (!u || !v)
        return AssertAndAnswerZero();

    const double cross = Cross(Vec2(u), Vec2(v));
    const double dot = Dot(Vec2(u), Vec2(v));
    if (cross == 0 && dot == 0)
        return 0;
    // The absolute value confines atan2 to 0 to pi, and the sign of the cross product then selects
    // the half turn. For (1,0) and (0,-1) the cross product is -1, so pi/2 becomes 3 pi/2.
    const double angle = std::atan2(std::abs(cross), dot);
    return cross < 0 ? ZUK2PI - angle : angle;
}

HRESULT ZUKSktGeometricToolbox::ArePointsAligned(const double p0[2], const double p1[2], const double p2[2])
{
    if (!p0 || !p1 || !p2)
        return AssertOnPointer();

    const auto first = DirectionBetween(Vec2(p0), Vec2(p1));
    const auto second = DirectionBetween(Vec2(p0), Vec2(p2));
    // A point that coincides with p0 gives no direction, and the three then count as aligned.
    return !first || !second || AreParallel(*first, *second) ? S_OK : S_FALSE;
}

// Rounds up to a multiple of pi/n: with n = 4, 50 degrees gives 90, while 45 stays 45 thanks to
// the tolerance. Negative angles give 0. Beyond the last multiple, 315 degrees here, the answer is
// the largest double.
double ZUKSktGeometricToolbox::GetCanonicAngle(double angle, unsigned int n)
{
    // The 64-bit count keeps 2 * n from overflowing. With n = 0 the loop never runs, so the
    // division by n is not reached.
    for (std::uint64_t k = 0; k < std::uint64_t{2} * n; ++k)
    {
        const double canonic = static_cast<double>(k) * (ZUKPI / n);
        if (angle - canonic <= Tolerances::GetAngle())
            return canonic;
    }
    return std::numeric_limits<double>::max();
}

HRESULT ZUKSktGeometricToolbox::RotateCoords(const double point[2], double angle, const double* centre, double out[2])
{
    // A zero angle is refused, not treated as a copy: `out` stays unwritten, so the caller must
    // handle that case.
    if (angle == 0)
        return E_INVALIDARG;
    if (!point || !out)
        return AssertOnPointer();

    // Without a centre the rotation is about the origin. The result is complete before it is
    // stored, so `out` may be the same array as `point`.
    const Vec2 pivot = OptionalPoint(centre).value_or(Vec2());
    Store(out, pivot + Rotated(Vec2(point) - pivot, angle));
    return S_OK;
}

double ZUKSktGeometricToolbox::Normalize(double v[2])
{
    if (!v)
        return AssertAndAnswerZero();

    // The length is taken before the vector is overwritten: (3,4) becomes (0.6,0.8) and 5 is
    // returned.
    const double norm = Norm(Vec2(v));
    Store(v, Vec2(v) / norm);
    return norm;
}

double ZUKSktGeometricToolbox::ComputeNorm(const double v[2])
{
    return std::sqrt(ComputeNorm2(v));
}

double ZUKSktGeometricToolbox::ComputeNorm2(const double v[2])
{
    return v ? Norm2(Vec2(v)) : AssertAndAnswerZero();
}

double ZUKSktGeometricToolbox::DistancePtLn(const double point[2], const double origin[2], const double dir[2])
{
    if (!point || !origin || !dir)
        return AssertAndAnswerZero();
    return Line2{Vec2(origin), Vec2(dir)}.DistanceTo(Vec2(point));
}

HRESULT ZUKSktGeometricToolbox::ProjectPtOnLimLn(const double origin[2], const double dir[2], const double lim[2],
                                                 const double point[2], double* out)
{
    if (!origin || !dir || !lim || !point)
        return AssertOnPointer();

    const Line2 line{Vec2(origin), Vec2(dir)};
    const double parameter = line.ParameterOf(Vec2(point));
    if (lim[0] <= parameter && parameter <= lim[1])
    {
        Store(out, line.At(parameter));
        return S_OK;
    }
    // Outside the limits the nearer end is still stored, and S_FALSE tells the caller so. With
    // limits 0 and 10, a parameter of 12 gives the point at 10.
    Store(out, line.At(parameter < lim[0] ? lim[0] : lim[1]));
    return S_FALSE;
}

HRESULT ZUKSktGeometricToolbox::IntersectLnLn(const double origin1[2], const double dir1[2], const double origin2[2],
                                              const double dir2[2], int& nb, double out[2])
{
    return InterLnLnWithLim(origin1, dir1, nullptr, origin2, dir2, nullptr, nb, out);
}

HRESULT ZUKSktGeometricToolbox::InterLnLnWithLim(const double origin1[2], const double dir1[2], const double* lim1,
                                                 const double origin2[2], const double dir2[2], const double* lim2,
                                                 int& nb, double out[2])
{
    if (!origin1 || !dir1 || !origin2 || !dir2 || !out)
        return AssertOnPointer();

    const Line2 first{Vec2(origin1), Vec2(dir1)};
    const Line2 second{Vec2(origin2), Vec2(dir2)};
    if (std::abs(Cross(first.dir, second.dir)) > Tolerances::GetAngle())
    {
        // Limits are expressed in the parameter of their own line. When only the second line has
        // them, the roles swap so that the crossing is measured along that line.
        const bool onSecond = !lim1 && lim2;
        const Line2& limited = onSecond ? second : first;
        const double parameter = CrossingParameter(limited, onSecond ? first : second);
        if (!IsParamInLimits(parameter, onSecond ? lim2 : lim1))
            return S_FALSE;
        Store(out, limited.At(parameter));
        nb = 1;
        return S_OK;
    }

    if (!IsPointOnLn(first, second.origin))
    {
        nb = 0;
        return S_FALSE;
    }
    const auto touch = lim1 && lim2 ? CommonEnd(lim1, lim2) : std::nullopt;
    if (touch)
        Store(out, first.At(*touch));
    // A count of 2 means that the lines coincide without a single common end; `out` is then left
    // as it was.
    nb = touch ? 1 : 2;
    return S_OK;
}
