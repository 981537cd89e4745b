/*
 * Finds the local minima of a function on an interval. Scan samples it at ascending points,
 * densest towards the ends; Minimize picks the samples that lie lowest among their neighbours, and
 * Refine narrows each one down between those neighbours. Values pass through Take, so undefined
 * points compare like very high ones.
 */
#include <ZUKMathFunctionX.h>

#include <ZUKMathVector.h>

#include <algorithm>
#include <array>

namespace
{

constexpr int Cells = 64;
/// Callers start an interval where they expect the minimum, so the two end cells are halved this many times.
constexpr int Halvings = 20;
// 64 cells have 65 borders, and 20 halvings at both ends add 40 points: 105 in all.
constexpr std::size_t SampleCount = Cells + 1 + 2 * Halvings;

struct Sample
{
    double x = 0;
    double value = 0;
};

Sample Take(const ZUKMathFunctionX& function, double x)
{
    const double value = function.Eval(x);
    // The comparison is false for NaN too, so that also becomes the infinite value.
    return {x, value < ZUKMathInfinite ? value : ZUKMathInfinite};
}

std::array<Sample, SampleCount> Scan(const ZUKMathFunctionX& function, const ZUKMathInterval& interval)
{
    const double cell = (interval.end - interval.start) / Cells;
    std::array<Sample, SampleCount> samples;
    auto* next = samples.begin();
    *next++ = Take(function, interval.start);
    // On the interval from 0 to 64 a cell is 1: the points run 0, 2^-20, and so on to 0.5, then 1
    // to 63, then 63.5 and on towards 64. Counting down here keeps them ascending.
    for (int level = Halvings; level > 0; --level)
        *next++ = Take(function, interval.start + std::ldexp(cell, -level));
    for (int index = 1; index < Cells; ++index)
        *next++ = Take(function, interval.start + index * cell);
    for (int level = 1; level <= Halvings; ++level)
        *next++ = Take(function, interval.end - std::ldexp(cell, -level));
    *next = Take(function, interval.end);
    return samples;
}

/// Golden section around the best sample so far, which it never gives up: plateaus cannot mislead it.
Sample Refine(const ZUKMathFunctionX& function, double low, Sample best, double high)
{
    constexpr double Section = 0.381966011250105;
    const double precision = 1e-15 * std::max(std::abs(low), std::abs(high));
    for (int step = 0; step < 100 && high - low > precision; ++step)
    {
        const bool upwards = high - best.x > best.x - low;
        // Probes the wider side of the best sample. A better probe takes its place and the old
        // best becomes a bound; otherwise the probe itself becomes the bound.
        const Sample probe = Take(function, best.x + Section * ((upwards ? high : low) - best.x));
        if (probe.value < best.value)
            (upwards ? low : high) = std::exchange(best, probe).x;
        else
            (upwards ? high : low) = probe.x;
    }
    return best;
}

} // namespace

ZUKMathDiagnostic ZUKMathFunctionX::Minimize(const ZUKMathInterval& interval, const ZUKMathAttrList& attributes,
                                             ZUKMathSetOfPointsND& minima) const
{
    minima.clear();
    // Infinite or NaN ends are refused here, as their difference is not finite.
    if (!QueryCapability(Evaluation) || !std::isfinite(interval.end - interval.start))
        return ZUKMathDiagnostic::Failure;
    if (interval.end <= interval.start)
        return ZUKMathDiagnostic::Success;

    const auto samples = Scan(*this, interval);
    for (std::size_t index = 0; index < SampleCount; ++index)
    {
        const Sample& sample = samples[index];
        const Sample& before = samples[index > 0 ? index - 1 : index];
        const Sample& after = samples[std::min(index + 1, SampleCount - 1)];
        // Strict on the left only, so a flat bottom counts once: in 5, 3, 3, 4 just the first 3
        // passes.
        const bool lowest = (index == 0 || sample.value < before.value) && sample.value <= after.value;
        if (!lowest || sample.value == ZUKMathInfinite)
            continue;

        const Sample minimum = Refine(*this, before.x, sample, after.x);
        // Exact comparison works because Refine returns the end sample unchanged when it finds
        // nothing lower.
        const bool atEnd = minimum.x == interval.start || minimum.x == interval.end;
        if (minimum.value <= attributes.AttrFunctionXLimitValue && !(atEnd && attributes.AttrFunctionXInteriorExtremum))
            minima.push_back(minimum.x);
    }
    return ZUKMathDiagnostic::Success;
}
