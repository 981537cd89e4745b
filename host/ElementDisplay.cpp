/// How the points and curves of a sketch are shown.

#include "sketch/standin/Sketch.h"
#include "sketch/standin/SketchGeometry.h"

#include <QVDCurve2D.h>
#include <ZUKExtIVisu.h>
#include <ZUKISktVolatileProperties.h>
#include <ZUKModifyVolatileGAttr.h>
#include <ZUKRender.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSktDiagnosticStdAttribute.h>
#include <ZUKSktGraphicPropertiesToolbox.h>
#include <ZUKSktGraphicRepToolbox.h>

using namespace plexor;

/// The display of a sketch element. Its representation is only a place in the tree: the figure is made whenever that is
/// drawn, so an element costs next to nothing until then and its picture is never stale.
class ElementDisplay : public ZUKExtIVisu, public ZUKISktVolatileProperties
{
    ZUK_DATA_EXTENSION(ElementDisplay, ZUKExtIVisu, "SketchElement");

public:
    ZUKRep* BuildRep() override;
    /// The element is in the picture whether or not one has been taken yet.
    ZUKRep* GiveRep() override { return GetRep(); }
    void ModifyRep(const ZUKNotification& notification) override;

    HRESULT SetVolatileProperties(const ZUKVisPropertiesValues* values) override;
    HRESULT ResetVolatileProperties() override;

    /// The element as it is now; null while it is hidden.
    ZUKGraphicOwner<ZUKRep> MakeFigure(SketchGeometry& geometry);

private:
    ZUKVisPropertiesValues ChooseProperties(SketchGeometry& geometry);

    ZUKVisPropertiesValues _Diagnostic;
    ZUKVisPropertiesValues _Emphasis; ///< asked for by the assistant; wins over all else
};

ZUK_IMPLEMENTS(ElementDisplay, ZUKI3DGeoVisu);
ZUK_IMPLEMENTS(ElementDisplay, ZUKISktVolatileProperties);

namespace
{

/// Of the origin and the axes, which should stay in the background.
constexpr ZUKColor ReferenceColor{120, 128, 145};

/// It dies with the display, which dies with the element.
class ElementRep : public ZUK3DRep
{
public:
    ElementRep(ElementDisplay& display, SketchGeometry& geometry) : _Display(display), _Geometry(geometry) {}

    void DrawShading(ZUKRender& render, int) override
    {
        if (const ZUKGraphicOwner<ZUKRep> figure = _Display.MakeFigure(_Geometry))
            render.Draw(*figure);
    }

private:
    ElementDisplay& _Display;
    SketchGeometry& _Geometry;
};

/// What the element's kind adds to the standard look; may be null.
const ZUKVisPropertiesValues* FindKindProperties(SketchGeometry& geometry, ZUKSketcherSettings* settings)
{
    ZUK2DEltType kind = ZUK2DEltType::Geometry;
    geometry.GetEltType(&kind);
    if (kind == ZUK2DEltType::Axis || geometry.IsBuiltIn())
        return ZUKSktDiagnosticStdAttribute::GetAxisPropertiesData(settings);
    if (kind == ZUK2DEltType::Construction && settings)
        return ZUKSktDiagnosticStdAttribute::GetConstructionPropertiesData(settings);
    return geometry.IsTransient() ? ZUKSktDiagnosticStdAttribute::GetEdgePropertiesData(settings) : nullptr;
}

} // namespace

ZUKRep* ElementDisplay::BuildRep()
{
    auto* const geometry = ZUKSysDynamicCast<SketchGeometry>(GetImpl());
    return geometry ? ZUKNewGraphic<ElementRep>(*this, *geometry).release() : nullptr;
}

void ElementDisplay::ModifyRep(const ZUKNotification& notification)
{
    if (const auto* change = ZUKSysDynamicCast<ZUKModifyVolatileGAttr>(&notification))
        _Emphasis = change->IsActive() ? change->GetGAttr() : ZUKVisPropertiesValues();
}

HRESULT ElementDisplay::SetVolatileProperties(const ZUKVisPropertiesValues* values)
{
    if (!values)
        return E_INVALIDARG;
    _Diagnostic = *values;
    return S_OK;
}

HRESULT ElementDisplay::ResetVolatileProperties()
{
    _Diagnostic = {};
    return S_OK;
}

ZUKGraphicOwner<ZUKRep> ElementDisplay::MakeFigure(SketchGeometry& geometry)
{
    if (!geometry.IsShown() || !geometry.GetOwner())
        return nullptr;

    const ZUKVisPropertiesValues properties = ChooseProperties(geometry);
    ZUKGraphicAttributeSet attributes;
    properties.ApplyTo(attributes);
    if (const auto curve = ZUKQuery<QVDCurve2D>(&geometry))
        return ZUKGraphicOwner<ZUKRep>(
            ZUKSktGraphicRepToolbox::Create3DRepForCurve(curve, nullptr, nullptr, &attributes));

    const ZUKSymbolType symbol = properties.GetSymbol().value_or(ZUKSymbolType::Cross);
    ZUKGraphicOwner<ZUKRep> point(ZUKSktGraphicRepToolbox::CreatePointRep(ZUKQuery<ZUKI2DPoint>(&geometry), symbol));
    point->SetGraphicAttributeSet(attributes);
    return point;
}

ZUKVisPropertiesValues ElementDisplay::ChooseProperties(SketchGeometry& geometry)
{
    using Toolbox = ZUKSktGraphicPropertiesToolbox;
    const bool isPoint = geometry.GetKind() == GeometryKind::Point;
    ZUKVisPropertiesValues properties;
    Toolbox::FillPropertyValue(isPoint ? Toolbox::ElementType::Point : Toolbox::ElementType::Curve, properties,
                               ZUKVisPropertyType::All);

    if (const ZUKVisPropertiesValues* ofKind = FindKindProperties(geometry, ZUKSketcherSettings::GetSketcherSettings()))
        properties.Merge(*ofKind);
    if (geometry.IsBuiltIn())
        properties.SetColor(ReferenceColor);

    Toolbox::SetVisualDiagnosticOnObject(&geometry);
    properties.Merge(_Diagnostic);
    properties.Merge(_Emphasis);
    return properties;
}
