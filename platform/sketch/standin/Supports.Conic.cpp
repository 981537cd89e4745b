#include "sketch/standin/Supports.h"
#include "sketch/standin/Roots.h"

// A conic is solved in the frame of its chord, where its ends are (-1, 0) and (1, 0). Every proper conic through them
// reads
//     x^2 - 1 + y (a x + b y + c) = 0,
// and a tangent at an end or a passing point is one linear equation in a, b and c.

namespace plexor
{
namespace
{

constexpr double SmallestDeterminant = 1e-14;

/// Beyond these the arc cannot be told from a pair of lines, or from one that goes through infinity.
constexpr double LargestWeight = 1e5;
constexpr double LargestRise = 1e6;

struct ChordFrame
{
    Vec2 middle;
    Vec2 halfChord;

    Vec2 ToLocalVector(Vec2 v) const
    {
        return Vec2(Dot(halfChord, v), Cross(halfChord, v)) / Dot(halfChord, halfChord);
    }
    Vec2 ToLocalPoint(Vec2 p) const { return ToLocalVector(p - middle); }
    Vec2 ToVector(Vec2 local) const { return halfChord * local.x() + Perpendicular(halfChord) * local.y(); }
};

struct Coefficients
{
    double a;
    double b;
    double c;
};

/// The factors of a, b and c, then the right-hand side.
using Equation = std::array<double, 4>;

Equation TangentEquation(double endX, Vec2 tangent)
{
    return {endX * tangent.y(), 0, tangent.y(), -2 * endX * tangent.x()};
}

Equation PointEquation(Vec2 p)
{
    return {p.x() * p.y(), p.y() * p.y(), p.y(), 1 - p.x() * p.x()};
}

std::optional<Coefficients> Solve(std::array<Equation, 3> rows)
{
    for (Equation& row : rows)
    {
        const double norm = std::hypot(std::hypot(row[0], row[1]), std::hypot(row[2], row[3]));
        for (double& factor : row)
            factor /= norm;
    }
    const auto determinant = [&](int i, int j, int k)
    {
        const auto& [p, q, r] = rows;
        return p[i] * (q[j] * r[k] - q[k] * r[j]) - p[j] * (q[i] * r[k] - q[k] * r[i]) +
               p[k] * (q[i] * r[j] - q[j] * r[i]);
    };
    const double main = determinant(0, 1, 2);
    if (!(std::abs(main) > SmallestDeterminant))
        return std::nullopt;
    return Coefficients{determinant(3, 1, 2) / main, determinant(0, 3, 2) / main, determinant(0, 1, 3) / main};
}

/// The arc with that shoulder (in the frame) and that middle weight of its rational quadratic form.
std::optional<ConicSupport> MakeArc(const ChordFrame& frame, Vec2 shoulder, double weight)
{
    if (!(weight > -1 && weight <= LargestWeight && Norm(shoulder) <= LargestRise &&
          std::abs(shoulder.y()) * LargestRise >= 1))
        return std::nullopt;
    const double halfSweep = weight <= 1 ? std::acos(weight) : std::acosh(weight);
    return ConicSupport{frame.middle, frame.halfChord, frame.ToVector(shoulder),
                        std::copysign(halfSweep * halfSweep, 1 - weight)};
}

std::optional<ConicSupport> ArcFromWeight(const ChordFrame& frame, Vec2 startTangent, Vec2 endTangent, double weight)
{
    const Vec2 corner = Vec2(-1, 0) + startTangent * (2 * endTangent.y() / Cross(startTangent, endTangent));
    return MakeArc(frame, corner * (weight / (1 + weight)), weight);
}

std::optional<ConicSupport> ArcHolding(const ChordFrame& frame, const Coefficients& conic, std::span<const Vec2> points)
{
    // Sheared so that the diameter through the chord's middle is upright, the conic reads x^2 - 1 + squareTerm y^2 + c
    // y = 0.
    const double squareTerm = conic.b - conic.a * conic.a / 4;
    const double side = std::copysign(1.0, points.front().y());
    const auto isOnArc = [&](Vec2 p)
    { return side * p.y() > 0 && (squareTerm >= 0 || side * (conic.c + 2 * squareTerm * p.y()) > 0); };
    if (!std::all_of(points.begin(), points.end(), isOnArc))
        return std::nullopt;

    const double root = std::sqrt(conic.c * conic.c + 4 * squareTerm);
    const double height = 2 / (conic.c + side * root);
    return MakeArc(frame, Vec2(-conic.a / 2, 1) * height, side * conic.c / root);
}

/// sin(st) / s with s^2 = bend, continued to a parabola and a hyperbola.
double Sine(double bend, double t)
{
    const double sweep = std::sqrt(std::abs(bend));
    if (sweep == 0)
        return t;
    return (bend > 0 ? std::sin(sweep * t) : std::sinh(sweep * t)) / sweep;
}

double Cosine(double bend, double t)
{
    const double sweep = std::sqrt(std::abs(bend));
    return bend > 0 ? std::cos(sweep * t) : std::cosh(sweep * t);
}

/// The t at which Sine / Cosine is `ratio`; not a number where a hyperbola has none.
double ArcTangent(double bend, double ratio)
{
    const double sweep = std::sqrt(std::abs(bend));
    if (sweep == 0)
        return ratio;
    return (bend > 0 ? std::atan(sweep * ratio) : std::atanh(sweep * ratio)) / sweep;
}

/// The arc is shoulder + along * Sine(t) + down * Sine(t / 2)^2.
struct ShoulderForm
{
    Vec2 shoulder;
    Vec2 along;
    Vec2 down;
};

ShoulderForm GetShoulderForm(const ConicSupport& conic)
{
    const double half = Sine(conic.bend, 0.5);
    return {conic.middle + conic.rise, conic.halfChord / Sine(conic.bend, 1), -conic.rise / (half * half)};
}

} // namespace

std::optional<ConicSupport> ConicSupport::Through(const ConicConditions& conditions)
{
    const ChordFrame frame{(conditions.start + conditions.end) / 2, (conditions.end - conditions.start) / 2};

    std::array<Equation, 3> equations{};
    size_t count = 0;
    if (conditions.startTangent)
        equations[count++] = TangentEquation(-1, frame.ToLocalVector(*conditions.startTangent));
    if (conditions.endTangent)
        equations[count++] = TangentEquation(1, frame.ToLocalVector(*conditions.endTangent));

    std::array<Vec2, 3> points;
    size_t pointCount = 0;
    for (const std::optional<Vec2>& point : conditions.passingPoints)
    {
        if (!point || count == equations.size())
            continue;
        points[pointCount] = frame.ToLocalPoint(*point);
        equations[count++] = PointEquation(points[pointCount++]);
    }

    if (count == equations.size())
    {
        const std::optional<Coefficients> conic = Solve(equations);
        return conic ? ArcHolding(frame, *conic, std::span(points).first(pointCount)) : std::nullopt;
    }
    if (!conditions.startTangent || !conditions.endTangent || !conditions.excentricity)
        return std::nullopt;
    return ArcFromWeight(frame, frame.ToLocalVector(*conditions.startTangent),
                         frame.ToLocalVector(*conditions.endTangent), std::sqrt(*conditions.excentricity));
}

Vec2 ConicSupport::At(double t, int order) const
{
    const ShoulderForm form = GetShoulderForm(*this);
    const double sine = Sine(bend, t);
    if (order == 0)
    {
        const double halfSine = Sine(bend, t / 2);
        return form.shoulder + form.along * sine + form.down * (halfSine * halfSine);
    }

    const double cosine = Cosine(bend, t);
    if (order == 2)
        return form.along * (-bend * sine) + form.down * (cosine / 2);
    const Vec2 first = form.along * cosine + form.down * (sine / 2);
    return order == 1 ? first : first * -bend;
}

double ConicSupport::Invert(Vec2 p) const
{
    // With u = Sine(t / 2) / Cosine(t / 2), the vector from p to the curve is (n0 + n1 u + n2 u^2) / (1 + bend u^2) and
    // the tangent runs along d0 + d1 u + d2 u^2. They are perpendicular at the roots of a quartic.
    const ShoulderForm form = GetShoulderForm(*this);
    const std::array<Vec2, 3> n = {form.shoulder - p, form.along * 2, form.down + (form.shoulder - p) * bend};
    const std::array<Vec2, 3> d = {form.along, form.down, form.along * -bend};
    Polynomial<5> quartic{};
    for (size_t i = 0; i < n.size(); ++i)
        for (size_t j = 0; j < d.size(); ++j)
            quartic[i + j] += Dot(n[i], d[j]);

    Smallest nearest;
    const auto offer = [&](double t) { nearest.Offer(t, Distance(At(t, 0), p)); };
    offer(0);
    if (bend > 0)
        offer(ZUKPI / std::sqrt(bend));

    // The roots beyond the reach are those of the reversed quartic, inverted. Both searches overlap so that none falls
    // between.
    constexpr double Reach = 1.1;
    VisitRoots(quartic, -Reach, Reach, [&](double u) { offer(2 * ArcTangent(bend, u)); });
    std::reverse(quartic.begin(), quartic.end());
    VisitRoots(quartic, -Reach, Reach, [&](double inverse) { offer(2 * ArcTangent(bend, 1 / inverse)); });
    return nearest.t;
}

} // namespace plexor
