#pragma once

#include <ZUKExtIBasicVisProperties.h>

/// Answers the visual properties of an element by forwarding every call to another properties interface of the same
/// element, which a subclass names. While there is none, operations answer E_FAIL, null or 0.
class ZUK_EXPORT ZUKSktElemVisProperties : public ZUKExtIBasicVisProperties
{
    ZUK_CLASS(ZUKSktElemVisProperties, ZUKExtIBasicVisProperties);

public:
    HRESULT SetProperties(ZUKPathElement& path, const ZUKVisPropertiesValues& values, ZUKVisPropertyType type,
                          ZUKVisGeomType part) override;
    HRESULT ResetProperties(ZUKPathElement& path, ZUKVisPropertyType type, ZUKVisGeomType part) override;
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

    /// An object that answers ZUKISktPropertiesIIDProvider, with a reference. It is asked until it has once named the
    /// interface.
    virtual HRESULT GetPropertiesIIDProvider(IUnknown** provider) = 0;

private:
    ZUKHandle<ZUKIVisPropertiesAbstract> GetPropTie();

    const IID* _PropIID = nullptr;
};
