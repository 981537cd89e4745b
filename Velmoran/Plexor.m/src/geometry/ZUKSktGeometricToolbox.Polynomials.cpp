// Real roots of polynomials up to the fourth degree.
#include "geometry/ToolboxAlgebra.h"

#include <algorithm>

namespace plexor
{
namespace
{

/// Writes the two roots of x^2 + b x + c, the one of larger magnitude first, unless they are complex or equal.
int SolveFactor(double* roots, double b, double c)
{
    const double discriminant = b * b / 4 - c;
    if (!(discriminant > 0))
        return 0;
    const QuadraticRoots found = SolveQuadratic(1, b / 2, c, discriminant);
    roots[0] = b > 0 ? found.minus : found.plus;
    roots[1] = b > 0 ? found.plus : found.minus;
    return 2;
}

// Ferrari's method: a root y of the resolvent splits the quartic into (x^2 + a x / 2 + y / 2)^2 - (p x + q)^2.
int solve_quartic(double* roots, const double& a, const double& b, const double& c, const double& d)
{
    if (!roots)
        return 0;

    double resolvent[3] = {};
    const int count = MathEquation3(resolvent, -b, a * c - 4 * d, 4 * b * d - a * a * d - c * c);
    const double y = *std::max_element(resolvent, resolvent + count);
    double p = std::sqrt(std::max(0.0, y + a * a / 4 - b));
    double q = std::sqrt(std::max(0.0, y * y / 4 - d));

    // The smaller of the two is the root of a rounding error more often than not; their product is known.
    const double product = (y * a / 2 - c) / 2;
    if (p * p > q)
        q = product / p;
    else if (q > 0)
    {
        p = std::abs(product) / q;
        q = product < 0 ? -q : q;
    }

    const int first = SolveFactor(roots, a / 2 + p, y / 2 + q);
    return first + SolveFactor(roots + first, a / 2 - p, y / 2 - q);
}

} // namespace

int MathEquation1(double* roots, const double& a, const double& b)
{
    if (!roots || !(std::abs(a) >= Tolerances::GetEpsilon()))
        return 0;
    roots[0] = -b / a;
    return 1;
}

int MathEquation2(double* roots, const double& a, const double& b, const double& c)
{
    if (!roots || std::abs(a) < Tolerances::GetEpsilon())
        return MathEquation1(roots, b, c);

    const double discriminant = b * b - 4 * a * c;
    if (std::abs(discriminant) < Tolerances::GetEpsilon())
        return MathEquation1(roots, 2 * a, b);
    if (!(discriminant > 0))
        return 0;

    const QuadraticRoots found = SolveQuadratic(a, b / 2, c, discriminant / 4);
    roots[0] = std::min(found.plus, found.minus);
    roots[1] = std::max(found.plus, found.minus);
    return 2;
}

// Cardano's formula for one real root, Viete's for three.
int MathEquation3(double* roots, const double& a, const double& b, const double& c)
{
    if (!roots)
        return 0;

    const double q = (a * a - 3 * b) / 9;
    const double r = (2 * a * a * a - 9 * a * b + 27 * c) / 54;
    const double q3 = q * q * q;
    if (r * r >= q3)
    {
        const double magnitude = std::cbrt(std::abs(r) + std::sqrt(r * r - q3));
        const double first = r < 0 ? magnitude : -magnitude;
        roots[0] = first + (first == 0 ? 0 : q / first) - a / 3;
        return 1;
    }

    // The cosines of the angle and of the two that lie a third of a turn on either side.
    const Vec2 phase = UnitVector(std::acos(std::clamp(r / std::sqrt(q3), -1.0, 1.0)) / 3);
    const double side = std::sqrt(3.0) / 2 * phase.y();
    const double cosines[] = {phase.x(), -phase.x() / 2 - side, -phase.x() / 2 + side};
    for (int index = 0; index < 3; ++index)
        roots[index] = -2 * std::sqrt(q) * cosines[index] - a / 3;
    return 3;
}

int MathEquation4(double* roots, const double& a, const double& b, const double& c, const double& d)
{
    if (std::abs(d) <= 1)
        return solve_quartic(roots, a, b, c, d);

    const int count = solve_quartic(roots, c / d, b / d, a / d, 1 / d);
    for (double& root : std::span(roots, count))
        root = root == 0 ? 0 : 1 / root;
    return count;
}

} // namespace plexor
