/*
 * Draws a line between two distances along a direction, and breaks it at the point nearest the eye
 * when that point lies strictly between the ends.
 */
#include "display/ZUKSktInfiniteLineGP.h"

#include <ZUKRender.h>
#include <ZUKViewpoint.h>

#include <array>

using namespace plexor;

void ZUKSktInfiniteLineGP::ImmediateDraw(ZUKRender& render, const ZUKViewpoint*, const ZUKViewport*)
{
    const auto* view = ZUKSysDynamicCast<ZUK3DViewpoint>(render.GetViewpoint());
    if (!view)
        return;

    const auto at = [&](double parameter) { return Vec3f(_Origin + parameter * _Direction); };
    // The eye's distance along the line, on the same scale as the two ends.
    const double nearest = Dot(view->GetOrigin() - _Origin, _Direction);
    if (_Start < nearest && nearest < _End)
        render.Draw3DPolyline(std::array{at(_Start), at(nearest), at(_End)});
    else
        render.Draw3DPolyline(std::array{at(_Start), at(_End)});
}
