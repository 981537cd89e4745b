/*
 * Supplies standard display values for sketch elements and marks them by their constraint
 * diagnosis. SetVisualDiagnosticOnObject asks the element for its state, maps that to a getter of
 * ZUKSktDiagnosticStdAttribute and puts the resulting record on the element as volatile
 * properties. When this chain ends in anything but S_OK, those properties are reset, so that no
 * outdated diagnosis stays behind.
 */
#include <ZUKSktGraphicPropertiesToolbox.h>

#include "Assertions.h"

#include <ZUKI2DCstDiagnostic.h>
#include <ZUKI2DProperties.h>
#include <ZUKISktVolatileProperties.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSktDiagnosticStdAttribute.h>
#include <ZUKSktSketcherSettingsToolbox.h>

using namespace plexor;

namespace
{

constexpr ZUKColor StandardColor{255, 255, 255};

using RecordGetter = ZUKVisPropertiesValues* (*)(ZUKSketcherSettings*);

// States without a record, None among them, give null, which ShowDiagnostic turns into S_FALSE.
RecordGetter FindRecordGetter(ZUKSktDiagnosticState state)
{
    switch (state)
    {
    case ZUKSktDiagnosticState::OverDefined:
        return ZUKSktDiagnosticStdAttribute::GetOverDefinedPropertiesData;
    case ZUKSktDiagnosticState::NotConsistent:
        return ZUKSktDiagnosticStdAttribute::GetNotConsistentPropertiesData;
    case ZUKSktDiagnosticState::NotChanged:
        return ZUKSktDiagnosticStdAttribute::GetNotChangedPropertiesData;
    case ZUKSktDiagnosticState::WellDefined:
        return ZUKSktDiagnosticStdAttribute::GetWellDefinedPropertiesData;
    default:
        return nullptr;
    }
}

/// S_OK for yes, S_FALSE for no; a failure when the element does not say.
HRESULT IsModifiable(IUnknown* element)
{
    const auto properties = ZUKQuery<ZUKI2DProperties>(element);
    if (!properties)
        return E_FAIL;
    unsigned char flags = 0;
    const HRESULT result = properties->GetEltType(&flags);
    // The flag counts only after a success; a failure passes through unchanged.
    return SUCCEEDED(result) && (flags & EltType_NOMODIFY) != 0 ? S_FALSE : result;
}

/// Anything but S_OK means that the element must lose its volatile properties.
HRESULT ShowDiagnostic(IUnknown* element, ZUKISktVolatileProperties& properties)
{
    const HRESULT modifiable = IsModifiable(element);
    const auto diagnostic = ZUKQuery<ZUKI2DCstDiagnostic>(element);
    // A failure from IsModifiable does not stop an element that has a diagnostic. Without a
    // diagnostic the answer itself is returned, so S_OK leaves the volatile properties as they
    // are.
    if (modifiable == S_FALSE || !diagnostic)
        return modifiable;

    ZUKSktDiagnosticState state = ZUKSktDiagnosticState::None;
    if (const HRESULT result = diagnostic->GetDiagnostic(&state); FAILED(result))
        return result;
    const RecordGetter getRecord = FindRecordGetter(state);
    if (!getRecord)
        return S_FALSE;

    // Missing settings make the getter return null. The record is static, so elements in the same
    // state are given the same address.
    const ZUKVisPropertiesValues* record =
        getRecord(ZUKSktSketcherSettingsToolbox::GetSettingsFromCont(element->GetImpl()));
    if (!record)
        return E_FAIL;
    properties.SetVolatileProperties(record);
    return S_OK;
}

} // namespace

HRESULT ZUKSktGraphicPropertiesToolbox::FillPropertyValue(ElementType type, ZUKVisPropertiesValues& values,
                                                          ZUKVisPropertyType property)
{
    ZUKVisPropertiesValues standard;
    standard.SetColor(StandardColor);
    switch (type)
    {
    case ElementType::Point:
        standard.SetSymbol(ZUKSymbolType::Plus);
        break;
    case ElementType::ControlPoint:
        standard.SetSymbol(ZUKSymbolType::FullSquare);
        break;
    case ElementType::Curve:
    case ElementType::ThinCurve:
        standard.SetLineType(ZUKLineType::Solid);
        // Curve and ThinCurve differ in nothing but the width, 2 against 1.
        standard.SetWidth(type == ElementType::Curve ? 2 : 1);
        break;
    default:
        AssertFailed("Bad property type");
    }
    values.Merge(standard, property);
    return S_OK;
}

HRESULT ZUKSktGraphicPropertiesToolbox::SetVisualDiagnosticOnObject(IUnknown* object)
{
    if (!object)
        return E_INVALIDARG;
    const auto properties = ZUKQuery<ZUKISktVolatileProperties>(object);
    if (!properties)
        return E_FAIL;

    const HRESULT result = ShowDiagnostic(object, *properties);
    // S_FALSE and failures are treated alike here, but the caller still receives the difference.
    if (result != S_OK)
        properties->ResetVolatileProperties();
    return result;
}
