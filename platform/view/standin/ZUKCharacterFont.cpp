/*
 * Measures a text as one line of equal character cells, so the width grows with the count and the
 * height is fixed.
 */
#include <ZUKCharacterFont.h>

#include <algorithm>

const ZUKCharacterFont& ZUKCharacterFont::GetDefault()
{
    static const ZUKCharacterFont font;
    return font;
}

ZUKCharacterFont::Size ZUKCharacterFont::GetStringSize(std::string_view text) const
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a letter of two bytes
    // counts once.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
    const auto count = static_cast<int>(std::count_if(text.begin(), text.end(), startsCharacter));
    return {count * _Character.width, _Character.height};
}
