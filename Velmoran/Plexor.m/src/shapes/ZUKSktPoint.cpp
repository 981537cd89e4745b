#include <ZUKSktPoint.h>

#include "shapes/ShapeCommit.h"
#include "shapes/ShapeGeometry.h"

#include <ZUKI2DWFFactory.h>
#include <ZUKSketchingElementToolbox.h>

using namespace plexor;

ZUK_IMPLEMENTS(ZUKSktPoint, ZUKISketchingElement);
ZUK_IMPLEMENTS(ZUKSktPoint, ZUKISktCstStaticQuery);

namespace
{

constexpr int PointAccess = 1;

} // namespace

ZUKSktPoint::ZUKSktPoint()
{
    _Accesses = {PointAccess};
}

HRESULT ZUKSktPoint::SetModelEntity(ZUKI2DPoint* point)
{
    _ModelEntity = point;
    return S_OK;
}

HRESULT ZUKSktPoint::GetPointData(int access, const double pos[2], double point[2])
{
    return access == PointAccess ? PointAtPointer(pos, point) : E_FAIL;
}

HRESULT ZUKSktPoint::GetPossibleCst(int access, ZUKSktConstraintType type, const double pos[2], IUnknown* parent1,
                                    IUnknown* parent2, ZUKSktConstraint** out)
{
    if (!pos)
        return E_FAIL;
    if (access != PointAccess)
        return S_FALSE;
    return ZUKSketchingElementToolbox::GetCstOnPtAccess(*this, access, type, pos, parent1, parent2, out);
}

HRESULT ZUKSktPoint::IsValidParent(IUnknown* element)
{
    return ZUKComCmp(_ModelEntity, element) ? S_FALSE : S_OK;
}

HRESULT ZUKSktPoint::GetModelAccess(int, const double pos[2], const IID& iid, IUnknown** out)
{
    if (_ModelEntity || !pos)
        return ZUKQueryInterface(_ModelEntity, iid, out);

    const auto factory = AskActiveSketch<ZUKI2DWFFactory>();
    if (!factory)
        return factory.result;
    const ZUKI2DPoint_var point = factory->CreatePoint(pos);
    return point ? GiveNewObject(point, iid, out) : E_FAIL;
}
