#pragma once

#include <ZUKMathVector.h>

enum class ZUKBoundsState
{
    Empty,
    Finite,
    Infinite
};

/// A disc in the plane of a 2D representation; the radius is a model length plus a length on screen.
struct ZUK2DBoundingSphere
{
    ZUKMathPoint2Df centre;
    float radius = 0;
    float radiusInMM = 0;
};

struct ZUK_EXPORT ZUK2DBoundingBox
{
    ZUK2DBoundingBox() = default;
    ZUK2DBoundingBox(const ZUKMathPoint2Df& lowCorner, const ZUKMathPoint2Df& highCorner);
    ZUK2DBoundingBox(const ZUKMathPoint2Df& centre, float radius);
    explicit ZUK2DBoundingBox(const ZUK2DBoundingSphere& sphere);

    static ZUK2DBoundingBox Infinite();

    /// Grows to hold `other` too.
    ZUK2DBoundingBox& operator+=(const ZUK2DBoundingBox& other);

    ZUKBoundsState state = ZUKBoundsState::Empty;
    ZUKMathPoint2Df low;
    ZUKMathPoint2Df high;
    float marginInMM = 0; ///< what the figure takes on screen around the box
};

struct ZUK3DBoundingSphere
{
    ZUK3DBoundingSphere() = default;
    ZUK3DBoundingSphere(const ZUKMathPointf& middle, float size)
        : state(ZUKBoundsState::Finite), centre(middle), radius(size)
    {
    }

    static ZUK3DBoundingSphere Infinite()
    {
        ZUK3DBoundingSphere sphere;
        sphere.state = ZUKBoundsState::Infinite;
        return sphere;
    }

    ZUKBoundsState state = ZUKBoundsState::Empty;
    ZUKMathPointf centre;
    float radius = 0;
};
