/// Roots of functions of one variable, for the inversion and the intersection of curves.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace plexor
{

/// A function and its derivative at one argument.
struct Sample
{
    double value;
    double slope;
};

/// Where `function` (double -> Sample) rises through zero between low and high: Newton's method, kept inside its
/// bracket.
template <class Function>
double FindRisingRoot(const Function& function, double low, double high)
{
    constexpr int MaxSteps = 200;
    constexpr double Precision = 4 * std::numeric_limits<double>::epsilon();

    double t = (low + high) / 2;
    double lastStep = high - low;
    for (int i = 0; i < MaxSteps; ++i)
    {
        const Sample sample = function(t);
        (sample.value > 0 ? high : low) = t;

        double next = t - sample.value / sample.slope;
        if (sample.slope > 0 && std::abs(next - t) <= Precision * std::abs(t))
            return next;
        if (!(sample.slope > 0 && next >= low && next <= high && 2 * std::abs(next - t) <= lastStep))
            next = (low + high) / 2;
        if (high - low <= Precision * std::abs(next))
            return next;
        lastStep = std::abs(next - t);
        t = next;
    }
    return t;
}

/// Where `function` (double -> double) changes sign between a and b, at which it is fa and fb: the Illinois method.
template <class Function>
double FindSignChange(const Function& function, double a, double fa, double b, double fb)
{
    constexpr int MaxSteps = 100;

    for (int i = 0; i < MaxSteps && fb != 0; ++i)
    {
        const double t = b - fb * (b - a) / (fb - fa);
        if (!(t > std::min(a, b) && t < std::max(a, b)))
            return std::abs(t - a) < std::abs(t - b) ? a : b;

        const double ft = function(t);
        if ((ft < 0) != (fb < 0))
            a = b, fa = fb;
        else
            fa /= 2;
        b = t, fb = ft;
    }
    return b;
}

/// Calls `visit` with every sign change of `function` that `cells` equal cells of [low, high] reveal, in ascending
/// order.
template <class Function, class Visitor>
void VisitSignChanges(const Function& function, double low, double high, int cells, const Visitor& visit)
{
    double a = low;
    double fa = function(a);
    for (int i = 1; i <= cells; ++i)
    {
        const double b = std::lerp(low, high, static_cast<double>(i) / cells);
        const double fb = function(b);
        if ((fa < 0) != (fb < 0))
            visit(FindSignChange(function, a, fa, b, fb));
        a = b, fa = fb;
    }
}

/// The zeros of `function` (double -> Sample) on [low, high], ascending. An end or an extremum within `tolerance` of
/// zero counts too, so that a touching contact is found.
template <class Function>
std::vector<double> FindZeros(const Function& function, double low, double high, int cells, double tolerance)
{
    const auto valueAt = [&](double t) { return function(t).value; };

    std::vector<double> turns{low};
    VisitSignChanges([&](double t) { return function(t).slope; }, low, high, cells,
                     [&](double t) { turns.push_back(t); });
    turns.push_back(high);

    std::vector<double> zeros;
    double before = 0;
    for (size_t i = 0; i < turns.size(); ++i)
    {
        double value = valueAt(turns[i]);
        if (std::abs(value) <= tolerance)
        {
            value = 0;
            zeros.push_back(turns[i]);
        }
        if (before * value < 0)
            zeros.push_back(FindSignChange(valueAt, turns[i - 1], before, turns[i], value));
        before = value;
    }
    return zeros;
}

/// Coefficients, the constant first.
template <size_t Count>
using Polynomial = std::array<double, Count>;

template <size_t Count>
Sample Evaluate(const Polynomial<Count>& polynomial, double t)
{
    Sample sample{0, 0};
    for (size_t i = Count; i-- > 0;)
        sample = {sample.value * t + polynomial[i], sample.slope * t + sample.value};
    return sample;
}

/// Calls `visit` with every root of odd order in [low, high], ascending. Those of the derivative separate them, so none
/// is missed.
template <size_t Count, class Visitor>
void VisitRoots(const Polynomial<Count>& polynomial, double low, double high, const Visitor& visit)
{
    std::array<double, Count> turns{};
    size_t turnCount = 0;
    if constexpr (Count > 2)
    {
        Polynomial<Count - 1> derivative;
        for (size_t i = 1; i < Count; ++i)
            derivative[i - 1] = static_cast<double>(i) * polynomial[i];
        VisitRoots(derivative, low, high, [&](double t) { turns[turnCount++] = t; });
    }
    turns[turnCount++] = high;

    for (size_t i = 0; i < turnCount; low = turns[i++])
    {
        const bool rises = Evaluate(polynomial, low).value < 0;
        if (rises == (Evaluate(polynomial, turns[i]).value < 0))
            continue;
        const auto rising = [&](double t)
        {
            const Sample sample = Evaluate(polynomial, t);
            return rises ? sample : Sample{-sample.value, -sample.slope};
        };
        visit(FindRisingRoot(rising, low, turns[i]));
    }
}

/// Keeps the parameter with the smallest measure among those offered; the first wins a tie.
struct Smallest
{
    double t = 0;
    double measure = std::numeric_limits<double>::infinity();

    void Offer(double candidate, double itsMeasure)
    {
        if (itsMeasure < measure)
            t = candidate, measure = itsMeasure;
    }
};

} // namespace plexor
