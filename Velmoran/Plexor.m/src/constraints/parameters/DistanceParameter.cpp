/*
 * Measures how far the pointer is from an origin while the value is free, and gives the circle of
 * that radius round the origin once the value drives.
 */
#include "constraints/parameters/DistanceParameter.h"

#include "Assertions.h"

using namespace plexor;

HRESULT DistanceParameter::SetOrigin(const double origin[2])
{
    if (!origin)
        return E_FAIL;
    _Origin = Vec2(origin);
    return S_OK;
}

HRESULT DistanceParameter::UpdateFromPosition(const double pos[2])
{
    if (IsDriving() || !_Origin)
        return S_FALSE;
    // An origin (1, 2) and a pointer (4, 6) give 5.
    return pos ? SetComputed(Distance(Vec2(pos), *_Origin)) : AssertOnPointer();
}

HRESULT DistanceParameter::GetCircleData(double centre[2], double* radius) const
{
    if (!IsDriving() || !_Origin)
        return E_FAIL;
    Store(centre, *_Origin);
    Store(radius, _Value);
    return S_OK;
}
