/*
 * Keeps a grip point as coordinates and, where there is one, a model point. `Fix` and `Preset` set
 * them from an element or a position, and `GiveOrMakePoint` creates the model point in the active
 * sketch when it is first needed.
 */
#include <detail/GripPoint.h>

#include "shapes/ShapeCommit.h"

#include <ZUKI2DWFFactory.h>

namespace plexor
{

HRESULT GripPoint::Fix(IUnknown* element, const double position[2])
{
    if (element)
        point = ZUKQuery<QVDPoint2D>(element);

    if (element && point)
    {
        Vec2 coords;
        const HRESULT result = point->GetCoord(coords.data());
        if (result == S_OK)
            pos = coords;
        return result;
    }
    // An element that is not a point still allows the position to be used. Without a position,
    // `E_NOINTERFACE` tells such an element from no element at all.
    if (!position)
        return element ? E_NOINTERFACE : E_FAIL;

    pos = Vec2(position);
    return S_OK;
}

void GripPoint::Preset(IUnknown* element)
{
    // Presetting the same point again keeps the coordinates as they are.
    if (ZUKComCmp(point, element) || (!point && !element))
        return;

    *this = {};
    Fix(element, nullptr);
}

void GripPoint::Preset(const double position[2])
{
    *this = {};
    Fix(nullptr, position);
}

HRESULT GripPoint::GiveOrMakePoint(const double position[2], const IID& iid, IUnknown** out)
{
    if (point || !position)
        return ZUKQueryInterface(point, iid, out);

    if (const HRESULT result = CreateGripPoint(position, point.Out()); result != S_OK)
        return result;
    pos = Vec2(position);
    return GiveNewObject(point, iid, out);
}

HRESULT CreateGripPoint(const double pos[2], QVDPoint2D** out)
{
    const auto factory = AskActiveSketch<ZUKI2DWFFactory>();
    if (!factory)
        return factory.result;

    const ZUKI2DPoint_var point = factory->CreatePoint(pos);
    ZUKHandOver(out, point);
    return point ? S_OK : E_UNEXPECTED;
}

} // namespace plexor
