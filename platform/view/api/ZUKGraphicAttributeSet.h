#pragma once

#include <ZUKBasics.h>
#include <ZUKColor.h>

#include <cstdint>
#include <initializer_list>

enum class ZUKLineType
{
    Solid = 1,
    Dashed = 3,
    DotDashed = 4,
    Dotted = 6
};

/// The figure that marks a point.
enum class ZUKSymbolType
{
    Cross = 1,
    Plus = 2,
    FullSquare = 6,
    Dot = 8
};

/// The point of a text's box that is put on the text's position: 3 x row + column, from the bottom left.
enum class ZUKAnchorPoint
{
    BottomLeft,
    BottomCenter,
    BottomRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    TopLeft,
    TopCenter,
    TopRight
};

/// How a figure looks: a style word and a colour word (red, green, blue, alpha from the high byte down).
/// The default is a thin solid line in the foreground colour of the view.
class ZUK_EXPORT ZUKGraphicAttributeSet
{
public:
    constexpr ZUKGraphicAttributeSet() = default;
    constexpr ZUKGraphicAttributeSet(std::uint32_t styleWord, std::uint32_t colorWord)
        : _Style(styleWord), _Color(colorWord)
    {
    }

    constexpr bool IsShown() const { return (_Style & NotDrawnBit) == 0; }
    constexpr void SetShown(bool shown) { SetField(NotDrawnBit, shown ? 0 : NotDrawnBit); }

    constexpr void SetPickable(bool pickable) { SetField(NotPickableBit, pickable ? 0 : NotPickableBit); }
    /// Says that the figure is a face, not a wire.
    constexpr void MarkAsSurface() { SetField(FigureTypeBits, SurfaceType); }

    /// Both make a figure recede: the first dims it, the second lets what is behind show through.
    constexpr bool IsLowIntensity() const { return (_Style & LowIntensityBit) != 0; }
    constexpr void SetLowIntensity(bool low) { SetField(LowIntensityBit, low ? LowIntensityBit : 0); }
    constexpr bool IsTransparent() const { return (_Style & TransparentBit) != 0; }
    constexpr void SetTransparentMode(bool transparent) { SetField(TransparentBit, transparent ? TransparentBit : 0); }

    /// From 0 to 15: of figures at the same depth, the higher covers the lower.
    constexpr int GetPriority() const { return static_cast<int>((_Style & PriorityBits) >> PriorityShift); }
    constexpr void SetPriority(int priority)
    {
        SetField(PriorityBits, static_cast<std::uint32_t>(priority) << PriorityShift);
    }

    /// In pixels; 0 is the thinnest line.
    constexpr int GetThickness() const { return static_cast<int>((_Style & ThicknessBits) >> ThicknessShift); }
    constexpr void SetThickness(int thickness)
    {
        SetField(ThicknessBits, static_cast<std::uint32_t>(thickness) << ThicknessShift);
    }

    constexpr ZUKLineType GetLineType() const
    {
        return static_cast<ZUKLineType>((_Style & LineTypeBits) >> LineTypeShift);
    }
    constexpr void SetLineType(ZUKLineType type)
    {
        SetField(LineTypeBits, static_cast<std::uint32_t>(type) << LineTypeShift);
    }

    /// False while the colour word is ignored in favour of the foreground colour of the view.
    constexpr bool HasOwnColor() const { return (_Style & ColorSourceBits) == ColorSourceBits; }
    constexpr ZUKColor GetColor() const { return {Channel(24), Channel(16), Channel(8)}; }

    /// Also makes the set use its colour word.
    constexpr void SetColorRGBA(const ZUKColor& color, int alpha = 255)
    {
        _Style |= ColorSourceBits;
        _Color = 0;
        for (const int channel : {color.red, color.green, color.blue, alpha})
            _Color = _Color << 8 | static_cast<std::uint8_t>(channel);
    }

    /// Takes the colour of `other`, be it its own or the foreground's.
    constexpr void CopyColor(const ZUKGraphicAttributeSet& other)
    {
        SetField(ColorSourceBits, other._Style);
        _Color = other._Color;
    }

    bool operator==(const ZUKGraphicAttributeSet&) const = default;

private:
    static constexpr std::uint32_t NotPickableBit = 0x1;
    static constexpr std::uint32_t LowIntensityBit = 0x4;
    static constexpr std::uint32_t NotDrawnBit = 0x8;
    static constexpr std::uint32_t FigureTypeBits = 0x30;
    static constexpr std::uint32_t SurfaceType = 0x20;
    static constexpr std::uint32_t TransparentBit = 0x40;
    static constexpr std::uint32_t PriorityBits = 0xF00;
    static constexpr int PriorityShift = 8;
    static constexpr std::uint32_t ThicknessBits = 0x3F000;
    static constexpr int ThicknessShift = 12;
    static constexpr std::uint32_t LineTypeBits = 0xFC0000;
    static constexpr int LineTypeShift = 18;
    static constexpr std::uint32_t ColorSourceBits = 0xFF000000;

    constexpr int Channel(int shift) const { return static_cast<std::uint8_t>(_Color >> shift); }
    constexpr void SetField(std::uint32_t bits, std::uint32_t value) { _Style = (_Style & ~bits) | (value & bits); }

    std::uint32_t _Style = 0xFD040400;
    std::uint32_t _Color = 0x000000FF;
};
