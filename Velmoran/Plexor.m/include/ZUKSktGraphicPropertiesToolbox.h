#pragma once

#include <ZUKBaseUnknown.h>
#include <ZUKVisPropertiesValues.h>

/// The standard look of sketch elements, and the colours that show their diagnostic.
class ZUK_EXPORT ZUKSktGraphicPropertiesToolbox
{
public:
    enum class ElementType
    {
        Point = 0,
        Curve = 1,
        ControlPoint = 2,
        ThinCurve = 3
    };

    /// Sets the standard value of one property, or of all; a property that the type lacks is left alone. Always S_OK.
    static HRESULT FillPropertyValue(ElementType type, ZUKVisPropertiesValues& values, ZUKVisPropertyType property);

    /// Puts the colour of the element's diagnostic on it as a volatile property. S_FALSE, with its volatile properties
    /// reset, for an element that may not be modified or has no diagnostic to show; E_FAIL for one that takes no
    /// volatile properties, or without settings.
    static HRESULT SetVisualDiagnosticOnObject(IUnknown* object);
};
