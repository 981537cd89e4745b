#pragma once

#include <ZUKBasics.h>

/// A font whose characters all take the same room.
class ZUK_EXPORT ZUKCharacterFont
{
public:
    /// In pixels.
    struct Size
    {
        int width = 0;
        int height = 0;
    };

    /// The font of the viewers.
    static const ZUKCharacterFont& GetDefault();

    /// The text is UTF-8. An empty one still has a height.
    Size GetStringSize(std::string_view text) const;

private:
    Size _Character{9, 15};
};
