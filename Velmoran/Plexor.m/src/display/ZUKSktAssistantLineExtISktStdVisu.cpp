/*
 * Chooses the colours, line type and thickness for the preview of a pending line, circle or arc.
 * GetCurveAttributes starts from a fixed attribute set and lays the colour from the settings and
 * the result of ChooseLineType over it. The two colour getters split a single colour into three
 * integers, one taking it from the settings and the other from a constant.
 */
#include "Assertions.h"
#include "constraints/Candidates.h"
#include "display/ParentColor.h"

#include <ZUKI2DProperties.h>
#include <ZUKISketchProperties.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSktAssistGeomExtIStdVisuAdapter.h>
#include <ZUKSktEditorToolbox.h>

using namespace plexor;

/// The preview of a pending line, circle or arc, in the style that the element will have.
class ZUKSktAssistantLineExtISktStdVisu : public ZUKSktAssistGeomExtIStdVisuAdapter
{
    ZUK_DATA_EXTENSION(ZUKSktAssistantLineExtISktStdVisu, ZUKSktAssistGeomExtIStdVisuAdapter, "ZUKSktAssistantLine",
                       "ZUKSktAssistantCircle", "ZUKSktAssistant3PtsCircle");

public:
    HRESULT GetCurveAttributes(ZUKGraphicAttributeSet& attributes) override;
    HRESULT GetPreviewColor(unsigned int& red, unsigned int& green, unsigned int& blue) override;
    HRESULT GetParentColor(unsigned int& red, unsigned int& green, unsigned int& blue) override;
};

ZUK_IMPLEMENTS(ZUKSktAssistantLineExtISktStdVisu, ZUKISktStdAssistantVisu);

namespace
{

constexpr ZUKGraphicAttributeSet GeometryAttributes(0xFF042400, 0xFFFFFFFF);

// The shape's own flags come first; the creation type of the active sketch counts only when
// neither bit is set. Axis is tested before construction, so an element with both bits is
// dot-dashed.
ZUKLineType ChooseLineType(IUnknown* shape)
{
    // Stays 0, so that neither bit matches, when the shape has no ZUKI2DProperties.
    unsigned char flags = 0;
    if (const auto properties = ZUKQuery<ZUKI2DProperties>(shape))
        properties->GetEltType(&flags);
    if ((flags & EltType_AXIS) != 0)
        return ZUKLineType::DotDashed;
    if ((flags & EltType_CONSTRUCTION) != 0)
        return ZUKLineType::Dashed;

    // Holds when there is no active sketch to ask, and leads to a solid line.
    ZUK2DEltType kind = ZUK2DEltType::Geometry;
    if (const auto sketch = ZUKAsk<ZUKISketchProperties>(ZUKSktEditorToolbox::GetActiveSketchForm))
        sketch->GetCreationEltType(&kind);
    return kind == ZUK2DEltType::Construction ? ZUKLineType::Dashed : ZUKLineType::Solid;
}

HRESULT StoreColor(const ZUKColor& color, unsigned int& red, unsigned int& green, unsigned int& blue)
{
    red = static_cast<unsigned int>(color.red);
    green = static_cast<unsigned int>(color.green);
    blue = static_cast<unsigned int>(color.blue);
    return S_OK;
}

} // namespace

HRESULT ZUKSktAssistantLineExtISktStdVisu::GetCurveAttributes(ZUKGraphicAttributeSet& attributes)
{
    const ZUKSketcherSettings* const settings = ZUKSketcherSettings::GetSketcherSettings();
    if (!settings)
        return AssertOnPointer();

    // Overwrites whatever the caller had in the set. The colour in it remains only if the settings
    // give none for the None state.
    attributes = GeometryAttributes;
    if (const std::optional<ZUKColor> color = settings->GetDiagnosticColor(ZUKSktDiagnosticState::None))
        attributes.SetColorRGBA(*color);
    // A solid element keeps the line type and thickness of GeometryAttributes.
    if (const ZUKLineType type = ChooseLineType(this); type != ZUKLineType::Solid)
    {
        attributes.SetLineType(type);
        attributes.SetThickness(1);
    }
    return S_OK;
}

HRESULT ZUKSktAssistantLineExtISktStdVisu::GetPreviewColor(unsigned int& red, unsigned int& green, unsigned int& blue)
{
    const ZUKSketcherSettings* const settings = ZUKSketcherSettings::GetSketcherSettings();
    // Without settings the three outputs are not written, so the caller must look at the result
    // first.
    return settings ? StoreColor(settings->GetAssistantColor(), red, green, blue) : AssertOnPointer();
}

HRESULT ZUKSktAssistantLineExtISktStdVisu::GetParentColor(unsigned int& red, unsigned int& green, unsigned int& blue)
{
    return StoreColor(ParentColor, red, green, blue);
}
