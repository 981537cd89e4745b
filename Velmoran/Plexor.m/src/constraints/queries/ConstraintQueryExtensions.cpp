// What makes the elements of a sketch answer `ZUKISktConstraintQuery`.

#include <ZUKUntypedGeomConstraintQueryAdapter.h>

#include "Assertions.h"

#include <QVDCurve2D.h>
#include <ZUKI2DCircle.h>
#include <ZUKI2DEllipse.h>
#include <ZUKI2DLine.h>
#include <ZUKI2DPoint.h>
#include <ZUKISktConstraintParent.h>
#include <ZUKSktConstraintQueryToolbox.h>
#include <ZUKSktCstQueryModelToolbox.h>

using namespace plexor;

namespace
{

using Searches = ZUKSktConstraintQueryToolbox;
using Creations = ZUKSktCstQueryModelToolbox;

/// One kind of geometry: the interface that tells it, its search and its creation of constraints.
template <class Interface, auto SearchOn, auto CreateOn, HRESULT Mismatch = E_NOINTERFACE>
struct GeometryKind
{
    static bool Fits(IUnknown* element) { return ZUKQuery<Interface>(element) != nullptr; }

    static HRESULT Search(IUnknown* element, ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                          ZUKSktConstraint*& cst)
    {
        const auto geometry = ZUKQuery<Interface>(element);
        return geometry ? SearchOn(geometry, model, manager, cst) : Mismatch;
    }

    static constexpr auto Create = CreateOn;
};

template <class Interface = QVDPoint2D>
using AsPoint = GeometryKind<Interface, Searches::GetConstraintOnPoint, Creations::CreateConstraintOnPoint>;
template <class Interface = QVDLine2D>
using AsLine = GeometryKind<Interface, Searches::GetConstraintOnLine, Creations::CreateConstraintOnLine>;
template <class Interface = QVDCircle2D>
using AsCircle = GeometryKind<Interface, Searches::GetConstraintOnCircle, Creations::CreateConstraintOnCircle>;
template <class Interface = QVDEllipse2D>
using AsEllipse = GeometryKind<Interface, Searches::GetConstraintOnEllipse, Creations::CreateConstraintOnEllipse>;
using AsCurve = GeometryKind<QVDCurve2D, Searches::GetConstraintOnCurve, Creations::CreateConstraintOnCurve>;
using AsAxis = GeometryKind<QVDLine2D, Searches::GetConstraintOnAxisDir, Creations::CreateConstraintOnAxisDir, E_FAIL>;

/// The first of several kinds that fits the element; `E_FAIL` when none does.
template <class... Kinds>
struct FirstOf
{
    static bool Fits(IUnknown* element) { return (Kinds::Fits(element) || ...); }

    static HRESULT Search(IUnknown* element, ZUKSketchingAssistantModel& model, const ZUKSktConstraintManager& manager,
                          ZUKSktConstraint*& cst)
    {
        return Dispatch(element, [&](auto kind) { return kind.Search(element, model, manager, cst); });
    }

    static HRESULT Create(IUnknown* element, const ZUKSktConstraint& cst, ZUKListValZUKBaseUnknown_var* created)
    {
        return Dispatch(element, [&](auto kind) { return kind.Create(element, cst, created); });
    }

    template <class Operation>
    static HRESULT Dispatch(IUnknown* element, Operation operation)
    {
        HRESULT result = E_FAIL;
        const auto run = [&](auto kind)
        {
            result = operation(kind);
            return true;
        };
        return ((Kinds::Fits(element) && run(Kinds())) || ...) ? result : E_FAIL;
    }
};

using AsUseEdge = FirstOf<AsPoint<>, AsLine<>, AsCircle<>, AsEllipse<>, AsCurve>;
using AsUntyped = FirstOf<AsLine<>, AsCircle<>, AsEllipse<>, AsCurve, AsPoint<>>;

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
        return Kind::Create(GetImpl(), cst, created);
    }
};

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

class ZUKSktSplineExtICstQuery : public ConstraintQuery<AsCurve>
{
    ZUK_CODE_EXTENSION(ZUKSktSplineExtICstQuery, ZUKBaseUnknown, "2DSplineCurve", "2DParabola", "2DHyperbola",
                       "2DPolyline", "2DConnectCurve", "2DOffsetCurve", "2DConicCurve", "2DConcatenatedCurve");
};

class ZUKSktHVAxisExtIConstraintQuery : public ConstraintQuery<AsAxis>
{
    ZUK_DATA_EXTENSION(ZUKSktHVAxisExtIConstraintQuery, ZUKBaseUnknown, "2DAxis_HDirection", "2DAxis_VDirection");
};

class ZUKSktUseEdgeExtICstQuery : public ConstraintQuery<AsUseEdge>
{
    ZUK_CODE_EXTENSION(ZUKSktUseEdgeExtICstQuery, ZUKBaseUnknown, "Imported3DGeometry", "2DUnspec", "2DFrozenSpline",
                       "2DCurveEquation");
};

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

HRESULT ZUKUntypedGeomConstraintQueryAdapter::GetConstraintAccordingToType(ZUKSketchingAssistantModel& model,
                                                                           const ZUKSktConstraintManager& manager,
                                                                           ZUKSktConstraint*& cst)
{
    const HRESULT result = AsUntyped::Search(GetImpl(), model, manager, cst);
    if (result != (cst ? S_OK : S_FALSE))
        AssertOnBool("Postcond failed");
    return result;
}

HRESULT
ZUKUntypedGeomConstraintQueryAdapter::CreateModelConstraintAccordingToType(const ZUKSktConstraint& cst,
                                                                           ZUKListValZUKBaseUnknown_var* created)
{
    if (!AsUntyped::Fits(GetImpl()))
        AssertOnBool("Postcond failed");
    return AsUntyped::Create(GetImpl(), cst, created);
}
