#pragma once

/// Each channel runs from 0 to 255.
struct ZUKColor
{
    int red = 255;
    int green = 255;
    int blue = 255;

    bool operator==(const ZUKColor&) const = default;
};
