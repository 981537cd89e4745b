/*
 * Fills the visible patch of a grid plane with one parallelogram, spanned from the patch corner
 * along the plane's two directions.
 */
#include "display/grid/ZUK3DGridGroundGP.h"

#include <ZUKRender.h>
#include <ZUKSpatialPrimitives.h>

using namespace plexor;

void ZUK3DGridGroundGP::DrawGrid(ZUKGridDrawContext& context, ZUKGridPatch& patch)
{
    // A plane seen edge-on has no area to fill, so a patch of that kind draws nothing.
    if (patch.kind != ZUKGridPatch::Kind::Patch || !ZUKRender::IsDrawable(_Ground))
        return;

    const Vec2 span = GetGridLineSpan(patch);
    const Vec3 alongU = span.x() * context.plane.GetFirstDirection();
    const Vec3 alongV = span.y() * context.plane.GetSecondDirection();
    const Vec3& corner = patch.corner;
    context.render.SetCurrentAttributes(_Ground);
    ZUK3DPlanarFaceGP({corner, corner + alongU, corner + alongU + alongV, corner + alongV}).Draw(context.render);
}
