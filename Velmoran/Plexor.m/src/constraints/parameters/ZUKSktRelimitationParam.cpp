/*
 * Lets a trimming point follow its curve without carrying a value. Setting the support makes the
 * state Computed, and the curve is then offered as the locus geometry.
 */
#include "constraints/parameters/ZUKSktRelimitationParam.h"

#include "geometry/Planar.h"

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktRelimitationParam, ZUKISktParameter);

ZUKSktRelimitationParam::ZUKSktRelimitationParam(ZUKString name) : ZUKSktBasicParameter(std::move(name)) {}

HRESULT ZUKSktRelimitationParam::SetElement(IUnknown* support)
{
    const HRESULT result = ZUKSktBasicParameter::SetElement(support);
    _State = Status::Computed;
    return result;
}

HRESULT ZUKSktRelimitationParam::GetGeometry(const IID& iid, IUnknown** out) const
{
    return ZUKQueryInterface(_Support, iid, out);
}

HRESULT ZUKSktRelimitationParam::SnapOnGrid(const ZUKMathPoint2D& origin, const ZUKMathDirection2D& u,
                                            const ZUKMathDirection2D& v, double stepU, double stepV, int polar)
{
    const Vec2 before = _Position;
    const HRESULT result = ZUKSktBasicParameter::SnapOnGrid(origin, u, v, stepU, stepV, polar);
    // The limit is the diagonal of a grid cell: with steps of 3 and 4 a move of 5 is kept, while
    // one of 6 is undone by restoring the old position.
    if (result != S_OK || Distance(before, _Position) <= std::hypot(stepU, stepV))
        return result;
    _Position = before;
    return S_FALSE;
}
