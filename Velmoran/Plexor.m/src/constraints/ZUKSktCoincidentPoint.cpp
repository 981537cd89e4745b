/*
 * Looks on the parent for an existing point at the candidate's position and hands over the first
 * that matches. It tries the parent as a point, then as a circle with a centre, then as a curve
 * with two ends. A failed match falls through to the next test, since one element may offer
 * several of these interfaces.
 */
#include "constraints/ZUKSktCoincidentPoint.h"

#include "Assertions.h"
#include "geometry/Planar.h"

#include <ZUKI2DCircle.h>
#include <ZUKI2DCurve.h>

using namespace plexor;

namespace
{

/// Hands the point over when it lies there.
bool GiveIfAt(const ZUKI2DPoint_var& point, Vec2 position, IUnknown** out)
{
    if (!point)
    {
        AssertOnHandle();
        return false;
    }
    Vec2 coords;
    // Distances are compared as squares: if the resolution were 0.001, a gap of 0.002 would give
    // 0.000004 against 0.000001 and be refused. The negated less-than also refuses a gap that is
    // not a number.
    if (FAILED(point->GetCoordinates(coords.data())))
        AssertOnBool();
    else if (!(Distance2(coords, position) < Tolerances::GetResolution2()))
        return false;
    ZUKHandOver(out, point->GetImpl());
    return true;
}

} // namespace

ZUKSktCoincidentPoint::ZUKSktCoincidentPoint(IUnknown* access, IUnknown* parent, ZUKSktConstraintType kind,
                                             const ZUKMathPoint2D& position)
    : ZUKSktBasePointConstraint(position), _Relation{kind, access, parent}
{
}

HRESULT ZUKSktCoincidentPoint::GetElements(IUnknown** element, IUnknown** parent, IUnknown** third) const
{
    return _Relation.GetElements(element, parent, third);
}

HRESULT ZUKSktCoincidentPoint::GetCoincidentElement(IUnknown** out) const
{
    if (!_Relation.parent)
        return E_FAIL;
    if (const auto point = ZUKQuery<ZUKI2DPoint>(_Relation.parent); point && GiveIfAt(point, _Position, out))
        return S_OK;
    if (const auto circle = ZUKQuery<ZUKI2DCircle>(_Relation.parent);
        circle && GiveIfAt(circle->GetCenterPoint(false), _Position, out))
        return S_OK;
    const auto curve = ZUKQuery<ZUKI2DCurve>(_Relation.parent);
    // The start is tried first, and a match there skips the end, so `out` is not written twice.
    return YesOrNo(
        curve && (GiveIfAt(curve->GetStartPoint(), _Position, out) || GiveIfAt(curve->GetEndPoint(), _Position, out)));
}

HRESULT ZUKSktCoincidentPoint::IsSameAs(const ZUKSktConstraint& other) const
{
    const auto* like = ZUKSysDynamicCast<ZUKSktCoincidentPoint>(&other);
    return YesOrNo(like && ZUKSktBaseConstraint::IsSameAs(other) == S_OK && _Relation.HasSameElements(like->_Relation));
}
