#pragma once

#include "display/grid/ZUK3DGridGeometryServices.h"

#include <ZUKGraphicPrimitives.h>

namespace plexor
{

struct GridLayout
{
    Vec3 origin;
    Vec3 u;
    Vec3 v;
    GridSpacing spacing;
};

/// What one drawing of a grid works with.
struct ZUKGridDrawContext
{
    ZUKRender& render;
    GridView view;
    ZUKMathPlane plane;
};

} // namespace plexor

/// Base of the grid's primitives: finds, at every drawing, the part of the plane that the view shows.
class ZUK3DDynGridGP : public ZUKDynamicGP
{
public:
    void ImmediateDraw(ZUKRender& render, const ZUKViewpoint* viewpoint, const ZUKViewport* viewport) override;

    void SetPrimaryGAttr(const ZUKGraphicAttributeSet& attributes);
    /// A grid with one graduation to the unit hides this set.
    void SetSecondaryGAttr(const ZUKGraphicAttributeSet& attributes);

protected:
    explicit ZUK3DDynGridGP(const plexor::GridLayout& layout) : _Layout(layout) {}

    /// Called only when something of the plane is visible.
    virtual void DrawGrid(plexor::ZUKGridDrawContext& context, plexor::ZUKGridPatch& patch) = 0;

    plexor::GridLayout _Layout;
    ZUKGraphicAttributeSet _Primary;
    ZUKGraphicAttributeSet _Secondary;
};
