/*
 * Commits a polygon to the sketch. ValidateModel has CreatePolygon build the geometry, then runs
 * the shape's ValidateData and lets the base turn the registered candidates into constraints.
 * CreatePolygon takes the centre and radius point from the shape, makes the two circles, then the
 * corners and sides, and ties them together. An Elements value carries the sketch elements from
 * step to step, while `created` collects what is reported to the caller.
 */
#include "Assertions.h"
#include "SketchConstraints.h"
#include "conics/PendingPolygon.h"
#include "conics/ZUKSktGeomExtIModelAcces.h"
#include "shapes/ShapeCommit.h"

#include <ZUKI2DCircle.h>
#include <ZUKI2DProperties.h>
#include <ZUKI2DWFFactory.h>
#include <ZUKSketcherSettings.h>

using namespace plexor;

/// The commit of a polygon: its vertices and sides, and the two construction circles that keep it regular.
class ZUKSktPolygonExtIModelAccess : public ZUKSktGeomExtIModelAcces
{
    ZUK_DATA_EXTENSION(ZUKSktPolygonExtIModelAccess, ZUKBaseUnknown, "ZUKSktAssistantPolygon");

public:
    /// S_FALSE when no candidate was registered; E_FAIL, with nothing created, for an unfinished polygon.
    HRESULT ValidateModel(ZUKListValZUKBaseUnknown_var* created) override;

private:
    /// The polygon's elements in the sketch.
    struct Elements
    {
        ZUKI2DPoint_var centre;
        // Corner 0 of the outline, or the middle of a side when the pending polygon has
        // `sideMiddle` set.
        ZUKI2DPoint_var radiusPoint;
        ZUKI2DCurve_var circumscribed;
        ZUKI2DCurve_var inscribed;
        // Entry i stands for corner i of the pending polygon, and CreateOutline relies on that
        // when it joins the sides.
        std::vector<ZUKI2DPoint_var> vertices;
        // May be shorter than `vertices`, because a side that could not be created is left out.
        std::vector<ZUKI2DCurve_var> sides;
    };

    HRESULT CreatePolygon(ZUKSktAssistantPolygon& polygon, ZUKListValZUKBaseUnknown_var& created);
    void CreatePolygonCircles(const PendingPolygon& pending, Elements& elements);
    void CreateOutline(const PendingPolygon& pending, Elements& elements, ZUKListValZUKBaseUnknown_var& created);
    static void KeepRegular(const Elements& elements);

    /// Of the sketch that was active when the commit was first asked for.
    const ZUKHandle<ZUKI2DWFFactory> _Factory = AskActiveSketch<ZUKI2DWFFactory>();
};

ZUK_IMPLEMENTS(ZUKSktPolygonExtIModelAccess, ZUKISktModelAccess);

namespace
{

bool IsPlaced(ZUKIGripPointGeometry& shape, int gp)
{
    Vec2 position;
    // Starts as undefined, so a call that leaves it untouched counts as not placed.
    ZUKSktGripPointState state = ZUKSktGripPointState::Undefined;
    shape.GetGPData(gp, position.data(), nullptr, &state);
    return state != ZUKSktGripPointState::Undefined;
}

} // namespace

HRESULT ZUKSktPolygonExtIModelAccess::ValidateModel(ZUKListValZUKBaseUnknown_var* created)
{
    if (!created)
        return AssertOnPointer();

    auto& polygon = *ZUKSysDynamicCast<ZUKSktAssistantPolygon>(GetImpl());
    // Without a factory no geometry is made, but the steps below still run. Any answer other than
    // S_OK ends the commit here, with the candidates still registered.
    if (const HRESULT result = _Factory ? CreatePolygon(polygon, *created) : S_OK; result != S_OK)
        return result;
    polygon.ValidateData(created);
    return CommitRegistered(created);
}

HRESULT ZUKSktPolygonExtIModelAccess::CreatePolygon(ZUKSktAssistantPolygon& polygon,
                                                    ZUKListValZUKBaseUnknown_var& created)
{
    const PendingPolygon pending(polygon);
    // Tested before the shape is asked for its points, so an unfinished polygon is refused before
    // any circle or side exists.
    if (!IsPlaced(polygon, 1) || !IsPlaced(polygon, 2) || pending.vertices.empty())
        return E_FAIL;
    Elements elements;
    polygon.GetCircleGPModelAccess(elements.centre, elements.radiusPoint);
    if (!elements.centre || !elements.radiusPoint)
        return E_FAIL;

    ZUKAppendComponent(&created, elements.centre);
    CreatePolygonCircles(pending, elements);
    CreateOutline(pending, elements, created);
    // The circles were made before the outline but are reported after it, so the list ends with
    // the sides, the outer circle and the inner circle.
    ZUKAppendComponent(&created, elements.circumscribed);
    ZUKAppendComponent(&created, elements.inscribed);

    const ZUKSketcherSettings* settings = ZUKSketcherSettings::GetSketcherSettings();
    if (!settings)
        return AssertOnPointer();
    if (settings->GetCreateGeometricCst())
        KeepRegular(elements);

    // The radius is put on the circle that passes through the radius point. In a hexagon with
    // corners 10 from the centre, the middle of a side is about 8.66 away, so a point placed there
    // measures the inner circle.
    ZUKI2DCurve* const measured = pending.sideMiddle ? elements.inscribed : elements.circumscribed;
    if (settings->GetCreateDimensionalCst() && polygon.IsRadiusFixed() && measured)
        CreateSketchConstraint(ZUK2DCstType::Radius, measured);
    // In this mode the radius point is not one of the corners, so this constraint is what ties it
    // to the outline.
    if (pending.sideMiddle && !elements.sides.empty())
        CreateGeometricCst(ZUK2DCstType::Middle, elements.radiusPoint, elements.sides.front());
    return S_OK;
}

void ZUKSktPolygonExtIModelAccess::CreatePolygonCircles(const PendingPolygon& pending, Elements& elements)
{
    elements.circumscribed = _Factory->CreateCircle(pending.centre.data(), pending.radius);
    elements.inscribed = _Factory->CreateCircle(pending.centre.data(), pending.apothem);
    for (ZUKI2DCurve* curve : {elements.circumscribed.Get(), elements.inscribed.Get()})
    {
        if (const auto properties = ZUKQuery<ZUKI2DProperties>(curve))
            properties->SetEltType(ZUK2DEltType::Construction);
        // Both circles take the same centre element, not just equal coordinates, which keeps them
        // concentric.
        if (const auto circle = ZUKQuery<ZUKI2DCircle>(curve))
            circle->SetCenterPoint(elements.centre);
    }
}

void ZUKSktPolygonExtIModelAccess::CreateOutline(const PendingPolygon& pending, Elements& elements,
                                                 ZUKListValZUKBaseUnknown_var& created)
{
    const std::size_t count = pending.vertices.size();
    // The radius point already is corner 0 here, so it is reused and the loop below starts at 1. A
    // hexagon then needs five new points, against six with `sideMiddle`.
    if (!pending.sideMiddle)
        elements.vertices.push_back(elements.radiusPoint);
    for (std::size_t i = elements.vertices.size(); i < count; ++i)
        ZUKAppendComponent(&created, elements.vertices.emplace_back(_Factory->CreatePoint(pending.vertices[i].data())));

    for (std::size_t i = 0; i < count; ++i)
    {
        // Wraps round to close the outline: with six corners, the side from corner 5 ends at
        // corner 0.
        const std::size_t next = (i + 1) % count;
        const ZUKI2DCurve_var side = _Factory->CreateLine(pending.vertices[i].data(), pending.vertices[next].data());
        if (!side)
            continue;
        // Neighbouring sides get the same point element at their shared corner, so they are joined
        // there without a further constraint.
        side->SetStartPoint(elements.vertices[i]);
        side->SetEndPoint(elements.vertices[next]);
        elements.sides.push_back(side);
        ZUKAppendComponent(&created, side);
    }
}

// Corners on the outer circle and sides tangent to the inner one make the sides equal, since the
// circles are concentric. With radii 10 and 8.66, half a side is the root of 100 - 75, which is 5,
// for each side.
void ZUKSktPolygonExtIModelAccess::KeepRegular(const Elements& elements)
{
    const auto constrainAll = [](ZUK2DCstType type, IUnknown* circle, const auto& others)
    {
        // A missing circle costs only its own constraints; the other circle still gets its set.
        if (!circle)
        {
            AssertOnHandle();
            return;
        }
        for (IUnknown* other : others)
            CreateSketchConstraint(type, circle, other);
    };
    constrainAll(ZUK2DCstType::On, elements.circumscribed, elements.vertices);
    constrainAll(ZUK2DCstType::Tangent, elements.inscribed, elements.sides);
}
