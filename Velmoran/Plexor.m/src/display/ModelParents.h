#pragma once

#include <ZUKColor.h>
#include <ZUKSktConstraintToolbox.h>

#include <array>

namespace plexor
{

/// Of a pending shape that is itself the parent of the best candidate.
inline constexpr ZUKColor ParentColor{40, 140, 225};

/// What a candidate leans on: one element for each of its parts, or null.
inline std::array<ZUKBaseUnknown_var, 2> GetModelParents(const ZUKSktConstraint& candidate)
{
    IUnknown* parents[2] = {};
    if (ZUKSktConstraintToolbox::GetCstParents(candidate, parents, ZUKSktConstraintToolbox::ParentType::ModelParent) !=
        S_OK)
        return {};
    return {ZUKBaseUnknown_var::Adopt(parents[0]), ZUKBaseUnknown_var::Adopt(parents[1])};
}

} // namespace plexor
