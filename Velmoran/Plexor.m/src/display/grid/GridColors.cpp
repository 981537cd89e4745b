/*
 * Derives the colours of grid lines and of the ground from the brightness of the background. Lines
 * keep one hue and take their saturation and value from one of three palettes; the ground is one
 * of two greys.
 */
#include "display/grid/GridColors.h"

#include "Assertions.h"

#include <ZUKEnvironment.h>

namespace plexor
{
namespace
{

constexpr float GridHue = 8.0F / 15;

struct Shade
{
    float primary;
    float secondary;
};

struct GridPalette
{
    float saturation;
    Shade normal;
    Shade highContrast;
};

constexpr GridPalette OnDark{0.6F, {0.39F, 0.29F}, {0.59F, 0.39F}};
constexpr GridPalette OnMedium{0.6F, {0.64F, 0.54F}, {0.84F, 0.64F}};
constexpr GridPalette OnLight{0.1F, {0.82F, 0.92F}, {0.62F, 0.8F}};

} // namespace

bool DoGridColorsFollowBackground()
{
    static ZUKEnvSwitch followBackground("SKTGRID_ORNIX_COL");
    return static_cast<bool>(followBackground);
}

std::optional<ZUKColor> ComputeGridColorFromBackground(const Vec3f& background, bool secondary)
{
    static ZUKEnvSwitch highContrast("SKTGRID_HIGH_CONTRAST");

    const float value = ZUKConvertFloatRGBToFloatHSV(background.x(), background.y(), background.z()).value;
    // Written as a negation so that a NaN is refused as well.
    if (!(value >= 0 && value <= 1))
    {
        AssertOnBool();
        return std::nullopt;
    }

    // A value of 0.2 takes OnDark, 0.5 OnMedium and exactly 0.7 OnLight. On 0.2, primary lines get
    // 0.39, or 0.59 in high contrast.
    const GridPalette& palette = value < 0.3F ? OnDark : value < 0.7F ? OnMedium : OnLight;
    const Shade& shade = highContrast ? palette.highContrast : palette.normal;
    return ZUKConvertFloatHSVToIntRGB({GridHue, palette.saturation, secondary ? shade.secondary : shade.primary});
}

ZUKColor ComputeGroundColor(const Vec3f& background)
{
    const Vec3f color = background * 255;
    const float mean = (color.x() + color.y() + color.z()) / 3;
    const float luma = Dot(color, Vec3f(0.3F, 0.59F, 0.11F));
    // Pure green has a mean of 85 and a luma of about 150, which weigh to 134 and give the dark
    // grey; pure blue weighs to about 42 and gives the light one.
    const int grey = (25 * mean + 75 * luma) / 100 >= 100 ? 25 : 229;
    return {grey, grey, grey};
}

} // namespace plexor
