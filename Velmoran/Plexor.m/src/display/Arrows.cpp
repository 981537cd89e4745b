/*
 * Builds the two kinds of arrow through one helper, so that they differ only in the style values
 * handed to it.
 */
#include "display/Arrows.h"

#include <ZUKCustomRep.h>

namespace plexor
{
namespace
{

struct ArrowStyle
{
    float length;
    float headLength;
    float opening;
    ZUK2DFixedArrowGP::Head head;
    ZUKGraphicAttributeSet attributes;
};

ZUKGraphicOwner<ZUK2DRep> MakeArrow(Vec2 root, Vec2 direction, const ArrowStyle& style)
{
    auto rep =
        ZUKNewGraphic<ZUK2DCustomRep>(ZUKNewGraphic<ZUK2DFixedArrowGP>(Vec2f(root), Vec2f(direction), style.length,
                                                                       style.headLength, style.opening, style.head),
                                      style.attributes);
    // The sphere is centred on the root and takes the whole length, 15 or 10, so it covers the
    // arrow whichever way it points.
    rep->SetBoundingElement(ZUK2DBoundingBox(ZUK2DBoundingSphere{Vec2f(root), 0, style.length}));
    return rep;
}

} // namespace

ZUKGraphicOwner<ZUK2DRep> MakeDirectionArrow(Vec2 root, Vec2 direction)
{
    return MakeArrow(root, direction, {15, 2, 0.3F, ZUK2DFixedArrowGP::Head::Open, {}});
}

ZUKGraphicOwner<ZUK2DRep> MakeReferenceArrow(Vec2 root, Vec2 direction)
{
    return MakeArrow(root, direction, {10, 3, 60, ZUK2DFixedArrowGP::Head::Filled, {0xFF042400, 0xFF0000FF}});
}

} // namespace plexor
