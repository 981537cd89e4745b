/*
 * Finds the geometries of a sketch that can be picked in the window and caches them as a list and
 * as a matching set of paths. Cull builds both together on the first request, and an empty _Paths
 * marks them as stale. SetWindow always clears it, while an event from the sketch does so only
 * when it changes whether an element belongs.
 */
#include "view/standin/VisibleSet.h"

#include <algorithm>

namespace plexor
{

VisibleSet::VisibleSet(Sketch& sketch) : _Sketch(sketch)
{
    _Sketch.AddListener(*this);
}

VisibleSet::~VisibleSet()
{
    _Sketch.RemoveListener(*this);
}

void VisibleSet::SetWindow(const std::vector<ZUKClippingPlane>& viewVolume, const ZUKMathPlane& plane)
{
    _Bounds.clear();
    for (const ZUKClippingPlane& side : viewVolume)
    {
        // A point of the plane is the origin plus u and v times the two directions. The value of a
        // side there is its value at the origin plus u and v times these two products, so no 3D
        // point is needed later.
        const Vec2 normal(Dot(side.normal, plane.GetFirstDirection()), Dot(side.normal, plane.GetSecondDirection()));
        _Bounds.push_back({normal, side.Evaluate(plane.GetOrigin())});
    }
    _Paths.reset();
}

const std::vector<SketchGeometry*>& VisibleSet::GetElements()
{
    Cull();
    return _Elements;
}

const ZUKSO& VisibleSet::GetPaths()
{
    Cull();
    return *_Paths;
}

ZUKHandle<ZUKPathElement> VisibleSet::PathTo(SketchGeometry& element) const
{
    auto path = ZUKNew<ZUKPathElement>(&_Sketch);
    path->AddChildElement(&element);
    return path;
}

bool VisibleSet::Belongs(const SketchGeometry& element) const
{
    const bool isAxis = element.IsBuiltIn() && element.GetKind() == GeometryKind::Line;
    if (isAxis || !element.IsPickable() || !element.IsShown() || element.IsTransient())
        return false;

    const Box box = element.GetBox();
    const auto meets = [&box](const Bound& bound)
    {
        // The corner of the box that lies furthest inside this bound; if even that is outside, the
        // whole box is. For normal (1, 0), offset -10 and a box from x = 8 to 20, it takes 8 and
        // gets -2, so the box meets the bound.
        const Vec2 innermost(bound.normal.x() > 0 ? box.min.x() : box.max.x(),
                             bound.normal.y() > 0 ? box.min.y() : box.max.y());
        return Dot(bound.normal, innermost) + bound.offset <= 0;
    };
    return std::all_of(_Bounds.begin(), _Bounds.end(), meets);
}

void VisibleSet::Cull()
{
    if (_Paths)
        return;

    _Elements.clear();
    ZUKSO::Members paths;
    for (SketchGeometry* element : _Sketch.GetGeometries())
    {
        if (!Belongs(*element))
            continue;
        _Elements.push_back(element);
        paths.emplace_back(PathTo(*element));
    }
    _Paths.emplace(std::move(paths));
}

void VisibleSet::Follow(const SketchElement& element, bool inSketch)
{
    const auto* geometry = ZUKSysDynamicCast<SketchGeometry>(&element);
    if (!_Paths || !geometry)
        return;

    // The binary search needs _Elements sorted by serial number, so it depends on the sketch
    // listing its geometries in that order.
    const auto isOlder = [](const SketchGeometry* a, const SketchGeometry* b)
    { return a->GetSerial() < b->GetSerial(); };
    const bool listed = std::binary_search(_Elements.begin(), _Elements.end(), geometry, isOlder);
    // An element that stays in or stays out leaves the cache valid, as the list holds pointers and
    // not positions.
    if (listed != (inSketch && Belongs(*geometry)))
        _Paths.reset();
}

} // namespace plexor
