/// Seeded random geometry, rich in the special positions at which formulas break.
#pragma once

#include "geometry/Planar.h"
#include "support/Checks.h"

#include <random>

namespace plexor
{

/// The parameter is the size of the geometry.
class RandomGeometry : public testing::TestWithParam<double>
{
protected:
    static constexpr int Cases = 3000;

    static double Size() { return GetParam(); }
    static double Precision() { return 1e-7 * Size(); }

    double Uniform(double low, double high) { return std::uniform_real_distribution(low, high)(_Random); }
    bool OneIn(unsigned n) { return _Random() % n == 0; }

    double Length() { return Size() * Uniform(0.05, 1); }
    /// Now and then zero, or nearly so.
    double Coordinate() { return Size() * (OneIn(5) ? (OneIn(2) ? 0 : Uniform(-1e-12, 1e-12)) : Uniform(-2, 2)); }
    Vec2 Point() { return {Coordinate(), Coordinate()}; }
    double Angle() { return OneIn(4) ? ZUKPI / 2 * std::floor(Uniform(0, 4)) : Uniform(0, ZUK2PI); }
    Line2 Line() { return {Point(), UnitVector(Angle())}; }

private:
    std::mt19937_64 _Random{20261226};
};

inline auto AllSizes()
{
    return testing::Values(1.0, 100.0, 1e4);
}

} // namespace plexor
