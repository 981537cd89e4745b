/*
 * Declares an implementation of ZUKIVisProperties whose only state is one set of values. The calls
 * that set, reset and get properties come in pairs, one with a path element and one, ending in
 * Att, without.
 */
#pragma once

#include <ZUKIVisProperties.h>

/// Base of the visual-properties extensions. It keeps one set of properties, for the whole figure and for every path.
class ZUK_EXPORT ZUKExtIBasicVisProperties : public ZUKIVisProperties
{
    ZUK_CLASS(ZUKExtIBasicVisProperties, ZUKBaseUnknown);

public:
    HRESULT SetProperties(ZUKPathElement& path, const ZUKVisPropertiesValues& values, ZUKVisPropertyType type,
                          ZUKVisGeomType part) override;
    HRESULT ResetProperties(ZUKPathElement& path, ZUKVisPropertyType type, ZUKVisGeomType part) override;
    // The answer comes back in `values` and the HRESULT tells whether the call succeeded, so check
    // it before using them.
    HRESULT GetProperties(ZUKPathElement& path, ZUKVisPropertiesValues& values, ZUKVisPropertyType type,
                          ZUKVisGeomType part) override;
    HRESULT SetPropertiesAtt(const ZUKVisPropertiesValues& values, ZUKVisPropertyType type,
                             ZUKVisGeomType part) override;
    HRESULT ResetPropertiesAtt(ZUKVisPropertyType type, ZUKVisGeomType part) override;
    HRESULT GetPropertiesAtt(ZUKVisPropertiesValues& values, ZUKVisPropertyType type, ZUKVisGeomType part) override;
    HRESULT GetStandardProperties(ZUKVisPropertiesValues& values, ZUKVisPropertyType type,
                                  ZUKVisGeomType part) override;
    HRESULT GetSubTypeFromPath(ZUKPathElement& path, ZUKVisGeomType& part) override;
    HRESULT IsGeomTypeDefined(ZUKVisGeomType part) override;
    ZUKBaseUnknown* GetPropertyOwner(ZUKPathElement& path) override;
    ZUKBaseUnknown* FindSender(ZUKPathElement& path) override;
    unsigned int GetPropertyNumber(ZUKPathElement& path) override;
    HRESULT GetGraphicAttributSet(ZUKGraphicAttributeSet& attributes, ZUKVisGeomType part) override;
    HRESULT IsEditableBy(ZUKBaseUnknown* editor) override;

private:
    // Private, so a derived class reaches it only through the calls above. One that needs
    // different values for each path or part must override them and keep its own.
    ZUKVisPropertiesValues _Values;
};
