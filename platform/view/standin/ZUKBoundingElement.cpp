/*
 * Builds 2D bounds from corners, a circle or a sphere with a margin, and merges them. The state
 * says whether the corners count, and the margin in millimetres is kept apart from them.
 */
#include <ZUKBoundingElement.h>

#include <algorithm>

using namespace plexor;

ZUK2DBoundingBox::ZUK2DBoundingBox(const Vec2f& lowCorner, const Vec2f& highCorner)
    : state(ZUKBoundsState::Finite), low(lowCorner), high(highCorner)
{
}

ZUK2DBoundingBox::ZUK2DBoundingBox(const Vec2f& centre, float radius)
    : ZUK2DBoundingBox(centre - Vec2f(radius, radius), centre + Vec2f(radius, radius))
{
}

ZUK2DBoundingBox::ZUK2DBoundingBox(const ZUK2DBoundingSphere& sphere) : ZUK2DBoundingBox(sphere.centre, sphere.radius)
{
    marginInMM = sphere.radiusInMM;
}

ZUK2DBoundingBox ZUK2DBoundingBox::Infinite()
{
    ZUK2DBoundingBox box;
    box.state = ZUKBoundsState::Infinite;
    return box;
}

ZUK2DBoundingBox& ZUK2DBoundingBox::operator+=(const ZUK2DBoundingBox& other)
{
    // An empty box has no corners worth merging, and an infinite one swallows all, so the other
    // box is taken over whole.
    if (state == ZUKBoundsState::Empty || other.state == ZUKBoundsState::Infinite)
        return *this = other;
    // In the cases left over, this box is infinite or the other is empty, and nothing changes.
    if (state == ZUKBoundsState::Finite && other.state == ZUKBoundsState::Finite)
    {
        low = {std::min(low.x(), other.low.x()), std::min(low.y(), other.low.y())};
        high = {std::max(high.x(), other.high.x()), std::max(high.y(), other.high.y())};
        // The larger margin covers both parts; margins of 1 and 3 give 3, not 4.
        marginInMM = std::max(marginInMM, other.marginInMM);
    }
    return *this;
}
