/// Functions of one variable, and the search for their minima.
#pragma once

#include <ZUKBasics.h>

#include <memory>
#include <vector>

enum class ZUKMathDiagnostic
{
    Success = 0,
    Failure = 1,
    NoSolution = 9
};

struct ZUKMathInterval
{
    double start = 0;
    double end = 0;
};

/// Which minima are wanted.
struct ZUKMathAttrList
{
    /// Minima above this value are left out.
    double AttrFunctionXLimitValue = 0;
    /// Whether the two ends of the interval are left out.
    bool AttrFunctionXInteriorExtremum = false;
};

/// Points of a one-dimensional space, in order.
class ZUKMathSetOfPointsND : public std::vector<double>
{
public:
    void AutoInvert() { *this = {std::vector<double>(rbegin(), rend())}; }
};

class ZUK_EXPORT ZUKMathFunctionX
{
public:
    /// The code of `QueryCapability` for "has values".
    static constexpr int Evaluation = 1;

    virtual ~ZUKMathFunctionX() = default;

    virtual const char* IsA() const = 0;
    virtual bool QueryCapability(int code) const = 0;
    /// `ZUKMathInfinite` where the function is not defined.
    virtual double Eval(const double& x) const = 0;
    virtual std::unique_ptr<ZUKMathFunctionX> Duplicate() const = 0;

    /// Gives the local minima on the interval in ascending order; none, or an empty interval, is a success. Two
    /// minima within a small fraction of the interval may be found as one, except near its ends.
    ZUKMathDiagnostic Minimize(const ZUKMathInterval& interval, const ZUKMathAttrList& attributes,
                               ZUKMathSetOfPointsND& minima) const;
};
