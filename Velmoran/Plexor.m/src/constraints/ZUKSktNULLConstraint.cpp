/*
 * Moves an unbound candidate to the pointer, to the nearest grid node or to the nearest point of a
 * list.
 */
#include "constraints/ZUKSktNULLConstraint.h"

#include "constraints/GridTargets.h"

using namespace plexor;

HRESULT ZUKSktNULLConstraint::SnapOnGrid(const ZUKMathPoint2D& origin, const ZUKMathDirection2D& u,
                                         const ZUKMathDirection2D& v, double stepU, double stepV, int polar)
{
    // Only a grid with straight axes is handled.
    if (polar)
        return E_NOTIMPL;
    // Without a node the position stays as it is, and `S_FALSE` tells the caller that nothing
    // failed.
    const auto node = NearestNode(_Position, origin, u, v, stepU, stepV);
    return node ? MoveTo(*node) : S_FALSE;
}

HRESULT ZUKSktNULLConstraint::SnapOnPoints(const ZUKMathDirection2D&, const ZUKMathDirection2D&,
                                           const ZUKListValZUKMathPoint2D& points)
{
    const auto nearest = NearestListed(_Position, points);
    return nearest ? MoveTo(*nearest) : E_FAIL;
}

HRESULT ZUKSktNULLConstraint::UpdatePosition(const ZUKMathPoint2D& pointer)
{
    return IsLocked() == S_OK ? E_FAIL : MoveTo(pointer);
}
