#pragma once

#include "Assertions.h"

#include <ZUKGraphicPrimitives.h>

/// Base of the figures that keep their size on screen. Each stands at a model position, and turns its screen sizes into
/// model lengths whenever it is drawn.
class ZUKSktStandardCstGP : public ZUKDynamicGP
{
    ZUK_CLASS(ZUKSktStandardCstGP, ZUKDynamicGP);

public:
    const plexor::Vec2f& GetPosition() const { return _Position; }
    /// In screen millimetres.
    float GetSize() const { return _Size; }
    /// A figure that has no direction gives its position. `out` may be null.
    virtual void GetDirection(float out[2]) const { plexor::Store(out, _Position); }

protected:
    ZUKSktStandardCstGP(plexor::Vec2f position, float size) : _Position(position), _Size(size) {}

    /// Reports a missing point, which then counts as the origin.
    static plexor::Vec2f Required(const float* point, plexor::SourceLine where = plexor::SourceLine());
    static plexor::Vec2f OrZero(const float* vector) { return vector ? plexor::Vec2f(vector) : plexor::Vec2f(); }

    /// Reports a missing viewport.
    static bool HasViewport(const ZUKViewport* viewport, plexor::SourceLine where = plexor::SourceLine());
    /// The model length of a screen millimetre at the position.
    float GetRatio(const ZUKRender& render, const ZUKViewport* viewport) const;

    plexor::Vec2f _Position;
    float _Size;
};
