#pragma once

/// The numerical zeros of the platform's own computations. They do not depend on the model's scale.
struct ZUKTolerance
{
    double Epsg = 1e-9; ///< the general one
    double Epsilon = 1e-12;
    double EpsRelativef = 1e-6; ///< relative, for single precision
};

constexpr ZUKTolerance ZUKGetDefaultTolerance()
{
    return {};
}
