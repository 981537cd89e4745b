#include <ZUKSpatialPrimitives.h>

#include <ZUKRender.h>
#include <ZUKViewpoint.h>

#include <array>

using namespace plexor;

void ZUK3DPlanarFaceGP::Draw(ZUKRender& render)
{
    render.Draw3DFace(_Outline);
}

void ZUK3DFixedArrowGP::Draw(ZUKRender& render)
{
    const auto* viewpoint = ZUKSysDynamicCast<ZUK3DViewpoint>(render.GetViewpoint());
    const Vec3 sight = viewpoint ? viewpoint->GetSightDirection() : Vec3(0, 0, -1);
    const double ratio = render.GetMMFromModelRatio(Vec3f(_Root));
    const Vec3 tip = _Root + _Length * ratio * _Direction;
    const Vec3 neck = tip - _HeadLength * ratio * _Direction;
    const Vec3 barb = _HeadLength * ratio / 3 * ZUKMathDirection(Cross(_Direction, sight));

    render.Draw3DSegments(std::array{_Root, neck});
    render.Draw3DFace(std::array{tip, neck + barb, neck - barb});
}
