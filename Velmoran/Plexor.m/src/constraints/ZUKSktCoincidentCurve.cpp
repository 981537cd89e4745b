/*
 * Finds out at construction whether the parent is a line, a circle or another curve, and keeps a
 * handle of that kind. The line and circle getters pass the question to their handle and fail when
 * it is not the one set. Listing and comparing elements need a locus too.
 */
#include "constraints/ZUKSktCoincidentCurve.h"

#include "Assertions.h"

#include <ZUKLog.h>

using namespace plexor;

ZUKSktCoincidentCurve::ZUKSktCoincidentCurve(IUnknown* access, IUnknown* parent, ZUKSktConstraintType kind,
                                             const ZUKMathPoint2D& position)
    : ZUKSktBaseDirectionConstraint(position), _Relation{kind, access, parent}, _Line(ZUKQuery<QVDLine2D>(parent))
{
    if (!parent)
        ZUKSysLogAbend("ZUKSktCoincidentCurve::ZUKSktCoincidentCurve - Invalid entry data.\n");
    // The order decides: an element that offers more than one of these interfaces is held by the
    // first, and the later queries are skipped so that no second handle is set.
    if (!HasLocus())
        _Circle = ZUKQuery<QVDCircle2D>(parent);
    if (!HasLocus())
        _Curve = ZUKQuery<QVDCurve2D>(parent);
}

HRESULT ZUKSktCoincidentCurve::GetElements(IUnknown** element, IUnknown** parent, IUnknown** third) const
{
    if (!_Relation.access || !HasLocus())
        return AssertOnPointer("Data pointer is null");
    return _Relation.GetElements(element, parent, third);
}

HRESULT ZUKSktCoincidentCurve::IsSameAs(const ZUKSktConstraint& other) const
{
    const auto* like = ZUKSysDynamicCast<ZUKSktCoincidentCurve>(&other);
    // A candidate without a locus matches nothing, not even itself.
    return YesOrNo(like && HasLocus() && ZUKSktBaseConstraint::IsSameAs(other) == S_OK &&
                   _Relation.HasSameElements(like->_Relation));
}

HRESULT ZUKSktCoincidentCurve::GetLineData(double point[2], double vector[2]) const
{
    return _Line ? _Line->GetLineData(point, vector) : E_FAIL;
}

HRESULT ZUKSktCoincidentCurve::GetCircleData(double centre[2], double* radius) const
{
    return _Circle ? _Circle->GetCircleData(centre, radius) : E_FAIL;
}

HRESULT ZUKSktCoincidentCurve::GetGeometry(const IID& iid, IUnknown** out) const
{
    return ZUKQueryInterface(_Curve, iid, out);
}
