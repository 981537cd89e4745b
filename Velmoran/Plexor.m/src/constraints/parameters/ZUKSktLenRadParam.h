#pragma once

#include "constraints/parameters/DistanceParameter.h"

/// The value is always the distance from the origin; for the odd kinds the panel shows twice that.
enum class ZUKSktLenRadKind
{
    Length = 0,
    SymmetricLength = 1,
    Radius = 2,
    Diameter = 3
};

/// The length of a line, or the radius of a circle or a polygon.
class ZUKSktLenRadParam : public plexor::DistanceParameter
{
    ZUK_CLASS(ZUKSktLenRadParam, ZUKSktBasicParameter);

public:
    ZUKSktLenRadParam(ZUKString name, ZUKString alternateName, ZUKSktLenRadKind kind);

    ZUKSktLenRadKind GetParamKind() const { return _Kind; }
    /// Switches between the two lengths or between the two radii; any other change, or none, is `E_FAIL`.
    HRESULT SetParamKind(ZUKSktLenRadKind kind);
    /// Typed values must lie strictly above it.
    HRESULT SetMinValue(double min);

    /// Refuses a state without a value.
    HRESULT SetValue(const double* value, const Status* state) override;
    HRESULT CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created) override;

private:
    ZUKSktLenRadKind _Kind;
    double _Min = 0;
};
