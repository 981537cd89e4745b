/// How the panel and the menu read a value parameter.
#pragma once

#include <ZUKISktParameter.h>

#include <optional>

namespace plexor
{

/// None without a parameter, or while its value is undefined.
inline std::optional<double> ValueOf(const ZUKISktParameter* parameter)
{
    double value = 0;
    return parameter && parameter->GetValue(&value, nullptr) == S_OK ? std::optional(value) : std::nullopt;
}

} // namespace plexor
