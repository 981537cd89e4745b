#pragma once

#include "display/ZUKSktStandardCstGP.h"

#include <ZUKString.h>

/// The readout beside the cursor: two lengths, the first above the second, aligned on their decimal separators.
class ZUKSkt2DPositionGP : public ZUKSktStandardCstGP
{
    ZUK_CLASS(ZUKSkt2DPositionGP, ZUKSktStandardCstGP);

public:
    /// `offset` is in screen millimetres, and may be null. Values that cannot be formatted show as empty texts.
    ZUKSkt2DPositionGP(const float* position, const float* offset, const double values[2], int digits,
                       ZUKAnchorPoint anchor, float textSize);

    /// Appends one text for each model length, in the user's unit and as precise as `digits` decimals of the model
    /// unit. E_FAIL, with nothing appended, when the units are unknown.
    static HRESULT FormatLengthValues(const ZUKRawColldouble& values, ZUKListValZUKUnicodeString& texts, int digits,
                                      int keepUnit);

    /// Turns a displacement in screen millimetres at a model point into the displacement in the plane that shows that
    /// way. False, with `offset` unchanged, when the plane is seen edge-on or the viewpoint is unusable.
    static bool ScreenOffsetToModel(const ZUKViewpoint* viewpoint, const ZUKRender& render, const float point[2],
                                    float offset[2]);

    void ImmediateDraw(ZUKRender& render, const ZUKViewpoint* viewpoint, const ZUKViewport* viewport) override;

private:
    plexor::Vec2f _Offset;
    float _TextSize;
    ZUKUnicodeString _FirstText;
    ZUKUnicodeString _SecondText;
    ZUKAnchorPoint _Anchor;
};
