#pragma once

#include <ZUKGraphicAttributeSet.h>

#include <optional>

enum class ZUKVisPropertyType
{
    Color = 0,
    Symbol = 2,
    LineType = 3,
    Width = 4,
    Pick = 8,
    All = 11
};

enum class ZUKPickAttribut
{
    NoPick = 0,
    Pick = 1
};

using ZUKPickMode = ZUKPickAttribut;

/// Graphic properties of an object, each of which may be unset.
class ZUK_EXPORT ZUKVisPropertiesValues
{
public:
    void SetColor(const ZUKColor& color) { _Color = color; }
    void SetSymbol(ZUKSymbolType symbol) { _Symbol = symbol; }
    void SetLineType(ZUKLineType type) { _LineType = type; }
    void SetWidth(int width) { _Width = width; }
    void SetPickAttr(ZUKPickAttribut pick) { _Pick = pick; }

    std::optional<ZUKColor> GetColor() const { return _Color; }
    std::optional<ZUKSymbolType> GetSymbol() const { return _Symbol; }
    std::optional<ZUKLineType> GetLineType() const { return _LineType; }
    std::optional<int> GetWidth() const { return _Width; }
    std::optional<ZUKPickAttribut> GetPickAttr() const { return _Pick; }

    /// Takes the properties of that type that are set in `other`.
    void Merge(const ZUKVisPropertiesValues& other, ZUKVisPropertyType type = ZUKVisPropertyType::All);
    void Reset(ZUKVisPropertyType type);
    /// Puts the colour, line type and width, where set, into an attribute set.
    void ApplyTo(ZUKGraphicAttributeSet& attributes) const;

    bool operator==(const ZUKVisPropertiesValues&) const = default;

private:
    /// Calls the action with each field of that type.
    template <class Action>
    static void ForEach(ZUKVisPropertyType type, Action action);

    std::optional<ZUKColor> _Color;
    std::optional<ZUKSymbolType> _Symbol;
    std::optional<ZUKLineType> _LineType;
    std::optional<int> _Width;
    std::optional<ZUKPickAttribut> _Pick;
};
