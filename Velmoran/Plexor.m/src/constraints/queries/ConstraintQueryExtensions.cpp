// What makes the elements of a sketch answer `ZUKISktConstraintQuery`.

#include "constraints/queries/GeometryKinds.h"

#include <ZUKI2DCircle.h>
#include <ZUKI2DEllipse.h>
#include <ZUKI2DLine.h>
#include <ZUKI2DPoint.h>
#include <ZUKISktConstraintParent.h>
#include <ZUKISktConstraintQuery.h>

using namespace plexor::geometry_kinds;

namespace
{

using AsUseEdge = FirstOf<AsPoint<>, AsLine<>, AsCircle<>, AsEllipse<>, AsCurve>;

// Adapts the static functions of a geometry kind to the query interface. It holds no state: each
// call passes on the extended element, so a derived class only picks a kind and lists the element
// types it serves.
template <class Kind>
class ConstraintQuery : public ZUKISktConstraintQuery
{
public:
    HRESULT GetConstraintAccordingToType(ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                                         ZUKSktConstraint*& cst) override
    {
        return Kind::Search(GetImpl(), model, manager, cst);
    }

    HRESULT CreateModelConstraintAccordingToType(const ZUKSktConstraint& cst,
                                                 ZUKListValZUKBaseUnknown_var* created) override
    {
        // For a single kind this is the toolbox function itself, so no interface is queried on the
        // way, unlike in `Search`.
        return Kind::Create(GetImpl(), cst, created);
    }
};

// The kind tests for `ZUKI2DPoint` here instead of the default `QVDPoint2D`; the toolbox functions
// behind it are the same.
class ZUKSktPointExtICstQuery : public ConstraintQuery<AsPoint<ZUKI2DPoint>>
{
    ZUK_CODE_EXTENSION(ZUKSktPointExtICstQuery, ZUKBaseUnknown, "2DPoint", "2DCstPoint", "2DAxis_Origin");
};

class ZUKSktLineExtICstQuery : public ConstraintQuery<AsLine<ZUKI2DLine>>
{
    ZUK_CODE_EXTENSION(ZUKSktLineExtICstQuery, ZUKBaseUnknown, "2DLine", "2DCstPoint_Tangent");
};

class ZUKSktCircleExtICstQuery : public ConstraintQuery<AsCircle<ZUKI2DCircle>>
{
    ZUK_CODE_EXTENSION(ZUKSktCircleExtICstQuery, ZUKBaseUnknown, "2DCircle");
};

class ZUKSktEllipseExtICstQuery : public ConstraintQuery<AsEllipse<ZUKI2DEllipse>>
{
    ZUK_CODE_EXTENSION(ZUKSktEllipseExtICstQuery, ZUKBaseUnknown, "2DEllipse");
};

// These types share the general curve search, which needs no more than `QVDCurve2D` from the
// element.
class ZUKSktSplineExtICstQuery : public ConstraintQuery<AsCurve>
{
    ZUK_CODE_EXTENSION(ZUKSktSplineExtICstQuery, ZUKBaseUnknown, "2DSplineCurve", "2DParabola", "2DHyperbola",
                       "2DPolyline", "2DConnectCurve", "2DOffsetCurve", "2DConicCurve", "2DConcatenatedCurve");
};

// Axis directions are read as lines but have a search and a creation of their own, and a failed
// query gives `E_FAIL` instead of `E_NOINTERFACE`.
class ZUKSktHVAxisExtIConstraintQuery : public ConstraintQuery<AsAxis>
{
    ZUK_DATA_EXTENSION(ZUKSktHVAxisExtIConstraintQuery, ZUKBaseUnknown, "2DAxis_HDirection", "2DAxis_VDirection");
};

// The type names here do not settle the geometry, so the kind is found anew at each call from the
// interfaces the element answers. The general curve must stay last in `AsUseEdge`: a circle can
// answer `QVDCurve2D` too and would otherwise lose its own search.
class ZUKSktUseEdgeExtICstQuery : public ConstraintQuery<AsUseEdge>
{
    ZUK_CODE_EXTENSION(ZUKSktUseEdgeExtICstQuery, ZUKBaseUnknown, "Imported3DGeometry", "2DUnspec", "2DFrozenSpline",
                       "2DCurveEquation");
};

// Adds no method of its own; it only lets sketch elements answer `ZUKISktConstraintParent`.
class ZUK2DGeomExtIConstraintParent : public ZUKISktConstraintParent
{
    ZUK_CODE_EXTENSION(ZUK2DGeomExtIConstraintParent, ZUKBaseUnknown, "SketchElement");
};

} // namespace

ZUK_IMPLEMENTS(ZUKSktPointExtICstQuery, ZUKISktConstraintQuery);
ZUK_IMPLEMENTS(ZUKSktLineExtICstQuery, ZUKISktConstraintQuery);
ZUK_IMPLEMENTS(ZUKSktCircleExtICstQuery, ZUKISktConstraintQuery);
ZUK_IMPLEMENTS(ZUKSktEllipseExtICstQuery, ZUKISktConstraintQuery);
ZUK_IMPLEMENTS(ZUKSktSplineExtICstQuery, ZUKISktConstraintQuery);
ZUK_IMPLEMENTS(ZUKSktHVAxisExtIConstraintQuery, ZUKISktConstraintQuery);
ZUK_IMPLEMENTS(ZUKSktUseEdgeExtICstQuery, ZUKISktConstraintQuery);
ZUK_IMPLEMENTS(ZUK2DGeomExtIConstraintParent, ZUKISktConstraintParent);
