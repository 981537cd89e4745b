/*
 * Works out afresh, at each drawing, the part of the grid's plane that the view shows, and passes
 * it to the derived class through DrawGrid. The line attributes are set beforehand and kept
 * unpickable.
 */
#include "display/grid/ZUK3DDynGridGP.h"

#include "Assertions.h"

#include <ZUKRender.h>

using namespace plexor;

void ZUK3DDynGridGP::ImmediateDraw(ZUKRender& render, const ZUKViewpoint* viewpoint, const ZUKViewport* viewport)
{
    // Nothing is drawn for picking, so the grid cannot be hit.
    if (render.IsAKindOf("ZUKPickingRender"))
        return;
    if (!viewpoint || !viewport || !render.GetSupport())
    {
        AssertOnPointer();
        return;
    }

    const auto view = PrepareGridClipping(render.GetSupport(), viewpoint, viewport);
    ZUKMathPlane plane;
    if (!view || FAILED(plane.Set(_Layout.origin, _Layout.u, _Layout.v)))
    {
        AssertOnBool();
        return;
    }

    ZUKGridDrawContext context{render, *view, plane};
    if (ZUKGridPatch patch = ComputeGridPatch(*view, plane, _Layout.spacing); patch.kind != ZUKGridPatch::Kind::Nothing)
        DrawGrid(context, patch);
}

void ZUK3DDynGridGP::SetPrimaryGAttr(const ZUKGraphicAttributeSet& attributes)
{
    _Primary = attributes;
    // Set after the copy, which would otherwise bring back the caller's value.
    _Primary.SetPickable(false);
}

void ZUK3DDynGridGP::SetSecondaryGAttr(const ZUKGraphicAttributeSet& attributes)
{
    _Secondary = attributes;
    _Secondary.SetPickable(false);
    // With one graduation in both directions there is nothing between the primary lines to draw.
    if (_Layout.spacing.graduations == std::array{1, 1})
        _Secondary.SetShown(false);
}
