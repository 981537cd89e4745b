#pragma once

#include <ZUKBasics.h>

class ZUKCharacterFont;

/// The drawing area of a viewer. Its pixels are square and fractional, counted from the top left corner.
class ZUK_EXPORT ZUKSupport
{
public:
    ZUKSupport(double width, double height, double pixelDensity)
        : _Width(width), _Height(height), _PixelDensity(pixelDensity)
    {
    }

    /// In pixels.
    double GetWidth() const { return _Width; }
    double GetHeight() const { return _Height; }
    /// Pixels per screen millimetre.
    double GetPixelDensity() const { return _PixelDensity; }

    /// Not owned; null until a render sets one.
    const ZUKCharacterFont* GetCurrentFont() const { return _Font; }
    void SetCurrentFont(const ZUKCharacterFont* font) { _Font = font; }

private:
    double _Width;
    double _Height;
    double _PixelDensity;
    const ZUKCharacterFont* _Font = nullptr;
};
