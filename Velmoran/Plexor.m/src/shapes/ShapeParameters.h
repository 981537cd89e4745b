/// What several shapes ask of their value parameters.
#pragma once

#include "constraints/parameters/ZUKSktAngleParam.h"

#include <ZUKSktRadialType.h>
#include <detail/ParameterList.h>

namespace plexor
{

/// The direction that a typed angle gives, from its reference; none while that parameter is no typed angle.
inline std::optional<Vec2> TypedDirection(const ParameterList& params, int position)
{
    const std::optional<double> angle = params.TypedValue(position);
    const auto* param = params.As<ZUKSktAngleParam>(position);
    if (!angle || !param)
        return std::nullopt;

    Vec2 reference;
    param->GetRefVector(reference.data());
    return Rotated(reference, *angle);
}

/// How a circle's radius parameter is named.
struct RadialNames
{
    explicit RadialNames(ZUKSktRadialType type)
    {
        if (type == ZUKSktRadialType::Diameter)
            std::swap(name, alternate);
    }

    const char* name = "Radius";
    const char* alternate = "Diameter";
};

} // namespace plexor
