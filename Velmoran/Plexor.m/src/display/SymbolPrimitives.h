/// The cursors and the constraint symbols. Sizes and offsets are in screen millimetres.
#pragma once

#include "display/ZUKSktStandardCstGP.h"

#include <optional>

/// A cross of that half width, with a small square in its middle.
class ZUKSktCursorGP : public ZUKSktStandardCstGP
{
    ZUK_CLASS(ZUKSktCursorGP, ZUKSktStandardCstGP);

public:
    ZUKSktCursorGP(const float* position, float size) : ZUKSktStandardCstGP(Required(position), size) {}

    void ImmediateDraw(ZUKRender& render, const ZUKViewpoint* viewpoint, const ZUKViewport* viewport) override;
};

/// A no-entry sign of that radius, above and to the left of the position.
class ZUKSktErrorCursorGP : public ZUKSktStandardCstGP
{
    ZUK_CLASS(ZUKSktErrorCursorGP, ZUKSktStandardCstGP);

public:
    ZUKSktErrorCursorGP(const float* position, float size) : ZUKSktStandardCstGP(Required(position), size) {}

    void ImmediateDraw(ZUKRender& render, const ZUKViewpoint* viewpoint, const ZUKViewport* viewport) override;
};

/// Which figure of two circles a coincidence symbol is.
enum class ZUKSktCoincidenceKind
{
    Concentricity = 0,
    Coincidence = 1,     ///< the inner circle is filled
    CurveCoincidence = 2 ///< a stroke runs through both
};

/// Two circles, the outer one of that radius.
class ZUKSktCoincidentGP : public ZUKSktStandardCstGP
{
    ZUK_CLASS(ZUKSktCoincidentGP, ZUKSktStandardCstGP);

public:
    using Kind = ZUKSktCoincidenceKind;

    /// `offset` may be null.
    ZUKSktCoincidentGP(const float* position, Kind kind, const float* offset, float size);

    void ImmediateDraw(ZUKRender& render, const ZUKViewpoint* viewpoint, const ZUKViewport* viewport) override;

private:
    plexor::Vec2f _Offset;
    Kind _Kind;
};

/// Two strokes of that length, on either side of the position.
class ZUKSktTangentGP : public ZUKSktStandardCstGP
{
    ZUK_CLASS(ZUKSktTangentGP, ZUKSktStandardCstGP);

public:
    /// The direction is a unit vector.
    ZUKSktTangentGP(const float* position, const float* direction, float size);

    void GetDirection(float out[2]) const override { plexor::Store(out, _Direction); }
    void ImmediateDraw(ZUKRender& render, const ZUKViewpoint* viewpoint, const ZUKViewport* viewport) override;

private:
    plexor::Vec2f _Direction{1, 0};
};

/// The right-angle mark in a corner, given a point on each leg. Nothing is drawn when a leg has no length.
class ZUKSktPerpendicularGP : public ZUKSktStandardCstGP
{
    ZUK_CLASS(ZUKSktPerpendicularGP, ZUKSktStandardCstGP);

public:
    ZUKSktPerpendicularGP(const float* first, const float* corner, const float* second, float size);

    /// The sum of the unit vectors along the legs, or zero.
    void GetDirection(float out[2]) const override;
    void ImmediateDraw(ZUKRender& render, const ZUKViewpoint* viewpoint, const ZUKViewport* viewport) override;

private:
    struct Legs
    {
        plexor::Vec2f first;
        plexor::Vec2f second;
    };

    std::optional<Legs> _Legs; ///< unit vectors
};

/// The zig-zag that says a constraint may not be created.
class ZUKSktUnautorizedGP : public ZUKSktStandardCstGP
{
    ZUK_CLASS(ZUKSktUnautorizedGP, ZUKSktStandardCstGP);

public:
    /// The two offsets add up, and count in units of the mark's size. Either may be null.
    ZUKSktUnautorizedGP(const float* position, const float* first, const float* second);

    void ImmediateDraw(ZUKRender& render, const ZUKViewpoint* viewpoint, const ZUKViewport* viewport) override;

private:
    plexor::Vec2f _Offset;
};
