#pragma once

#include <ZUKBasics.h>

/// Each channel runs from 0 to 255.
struct ZUKColor
{
    int red = 255;
    int green = 255;
    int blue = 255;

    bool operator==(const ZUKColor&) const = default;
};

/// Each component lies in [0, 1], as the channels given to the conversion do.
struct ZUKColorHSV
{
    float hue = 0;
    float saturation = 0;
    float value = 0;
};

ZUK_EXPORT ZUKColorHSV ZUKConvertFloatRGBToFloatHSV(float red, float green, float blue);
ZUK_EXPORT ZUKColor ZUKConvertFloatHSVToIntRGB(const ZUKColorHSV& color);
