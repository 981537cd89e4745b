#pragma once

#include "constraints/parameters/ZUKSktBasicParameter.h"

#include <optional>

namespace plexor
{

/// The distance from an origin to the pointer. While it drives the shape, it holds the pointer on that circle.
class DistanceParameter : public ZUKSktBasicParameter
{
public:
    /// Until it is given, nothing is computed and there is no locus.
    HRESULT SetOrigin(const double origin[2]);

    HRESULT UpdateFromPosition(const double pos[2]) override;
    HRESULT GetCircleData(double centre[2], double* radius) const override;

protected:
    using ZUKSktBasicParameter::ZUKSktBasicParameter;

private:
    std::optional<Vec2> _Origin;
};

} // namespace plexor
