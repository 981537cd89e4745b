#pragma once

#include "constraints/parameters/DistanceParameter.h"

enum class ZUKSktRadEllipseKind
{
    Minor = 0,
    Major = 1
};

/// A radius of an ellipse, measured from its centre to the pointer.
class ZUKSktRadEllipseParam : public plexor::DistanceParameter
{
    ZUK_CLASS(ZUKSktRadEllipseParam, ZUKSktBasicParameter);

public:
    ZUKSktRadEllipseParam(ZUKString name, ZUKSktRadEllipseKind kind);

    /// Refuses a state without a value.
    HRESULT SetValue(const double* value, const Status* state) override;
    HRESULT CreateModelConstraint(ZUKListValZUKBaseUnknown_var* created) override;

private:
    ZUKSktRadEllipseKind _Kind;
};
