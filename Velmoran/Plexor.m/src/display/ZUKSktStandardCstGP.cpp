/*
 * Reports missing pointers for figures of constant screen size, and gives the ratio between their
 * screen and model lengths.
 */
#include "display/ZUKSktStandardCstGP.h"

#include <ZUKRender.h>
#include <ZUKViewport.h>

using namespace plexor;

Vec2f ZUKSktStandardCstGP::Required(const float* point, SourceLine where)
{
    if (!point)
        AssertOnPointer("", where);
    return OrZero(point);
}

bool ZUKSktStandardCstGP::HasViewport(const ZUKViewport* viewport, SourceLine where)
{
    if (!viewport)
        AssertOnPointer("", where);
    return viewport != nullptr;
}

float ZUKSktStandardCstGP::GetRatio(const ZUKRender& render, const ZUKViewport* viewport) const
{
    // A 2D viewport has one ratio everywhere; elsewhere it is taken at the figure's position, with
    // z at 0.
    if (ZUKSysDynamicCast<ZUK2DViewport>(viewport))
        return render.GetMMFromModelRatio();
    return render.GetMMFromModelRatio({_Position.x(), _Position.y(), 0});
}
