/*
 * Converts colours between RGB and HSV, with the hue as a share of the full circle from 0 to below
 * 1.
 */
#include <ZUKColor.h>

#include <algorithm>
#include <cmath>

ZUKColorHSV ZUKConvertFloatRGBToFloatHSV(float red, float green, float blue)
{
    const float value = std::max({red, green, blue});
    const float chroma = value - std::min({red, green, blue});
    // A grey has no hue, and the divisions below would be by zero.
    if (!(chroma > 0))
        return {0, 0, value};

    const float sixths = value == red     ? (green - blue) / chroma
                         : value == green ? 2 + (blue - red) / chroma
                                          : 4 + (red - green) / chroma;
    // Adding 6 keeps the hue from going negative: red 1, green 0, blue 0.5 gives -0.5 sixths,
    // which becomes 5.5 / 6.
    return {std::fmod(sixths + 6, 6.0F) / 6, chroma / value, value};
}

ZUKColor ZUKConvertFloatHSVToIntRGB(const ZUKColorHSV& color)
{
    const auto channel = [&color](float offset)
    {
        const float sixths = std::fmod(offset + 6 * color.hue, 6.0F);
        // Says how far the channel drops from the full value. At hue 0, offset 5 gives 0 while 3
        // and 1 give 1, which is red.
        const float fade = std::clamp(std::min(sixths, 4 - sixths), 0.0F, 1.0F);
        return static_cast<int>(std::lround(255 * color.value * (1 - color.saturation * fade)));
    };
    return {channel(5), channel(3), channel(1)};
}
