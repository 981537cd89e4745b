/// One question at a time to a `QVDCurve2D`. No value means that the curve could not answer.
#pragma once

#include "geometry/Planar.h"

#include <QVDCurve2D.h>

namespace plexor
{

struct ParamRange
{
    double start = 0;
    double end = 0;
};

inline std::optional<Vec2> PointAt(QVDCurve2D& curve, double parameter)
{
    Vec2 point;
    return SUCCEEDED(curve.GetPointsFromParams(1, &parameter, point.data())) ? std::optional(point) : std::nullopt;
}

/// Not a unit vector.
inline std::optional<Vec2> DerivativeAt(QVDCurve2D& curve, double parameter)
{
    Vec2 first;
    return SUCCEEDED(curve.GetFirstDerivatives(1, &parameter, first.data())) ? std::optional(first) : std::nullopt;
}

/// The parameter of the point's foot.
inline std::optional<double> ParameterOf(QVDCurve2D& curve, Vec2 point)
{
    double parameter = 0;
    int status = 0;
    const HRESULT result = curve.GetParamsFromPoints(1, point.data(), nullptr, nullptr, &parameter, &status);
    return SUCCEEDED(result) && status == 0 ? std::optional(parameter) : std::nullopt;
}

inline std::optional<ParamRange> RangeOf(QVDCurve2D& curve)
{
    ParamRange range;
    return SUCCEEDED(curve.GetParamRange(&range.start, &range.end)) ? std::optional(range) : std::nullopt;
}

/// None for a curve that is not periodic.
inline std::optional<double> PeriodOf(QVDCurve2D& curve)
{
    double data[2] = {};
    int flag = 0;
    if (FAILED(curve.GetPeriodicity(data, &flag)) || !(std::abs(data[0]) > Tolerances::GetEpsilon()))
        return std::nullopt;
    return std::abs(data[0]);
}

/// The equivalent parameter in [start, start + period).
inline double FoldParameter(double parameter, double start, double period)
{
    return parameter - period * std::floor((parameter - start) / period);
}

/// The equivalent parameter that lies nearest the range: a foot that falls just short of an arc's start is given the
/// parameter of a turn later.
inline double FoldTowards(double parameter, ParamRange range, std::optional<double> period)
{
    return period ? FoldParameter(parameter, (range.start + range.end - *period) / 2, *period) : parameter;
}

} // namespace plexor
