/// The graphic properties that an object keeps.
#pragma once

#include <ZUKBaseUnknown.h>
#include <ZUKVisPropertiesValues.h>

class ZUKPathElement;

/// The part of an object's figure to which properties apply.
enum class ZUKVisGeomType
{
    Whole = 0,
    Line = 3,
    Point = 4
};

/// The operations that take a path address the object as it is reached by that path; those ending in Att address the
/// object itself.
class ZUK_EXPORT ZUKIVisPropertiesAbstract : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKIVisPropertiesAbstract, ZUKBaseUnknown);

public:
    virtual HRESULT SetProperties(ZUKPathElement& path, const ZUKVisPropertiesValues& values, ZUKVisPropertyType type,
                                  ZUKVisGeomType part) = 0;
    virtual HRESULT ResetProperties(ZUKPathElement& path, ZUKVisPropertyType type, ZUKVisGeomType part) = 0;
    virtual HRESULT GetProperties(ZUKPathElement& path, ZUKVisPropertiesValues& values, ZUKVisPropertyType type,
                                  ZUKVisGeomType part) = 0;
    virtual HRESULT SetPropertiesAtt(const ZUKVisPropertiesValues& values, ZUKVisPropertyType type,
                                     ZUKVisGeomType part = ZUKVisGeomType::Whole) = 0;
    virtual HRESULT ResetPropertiesAtt(ZUKVisPropertyType type, ZUKVisGeomType part) = 0;
    /// Leaves alone the values that the object has not set.
    virtual HRESULT GetPropertiesAtt(ZUKVisPropertiesValues& values, ZUKVisPropertyType type, ZUKVisGeomType part) = 0;
    /// What the object looks like where nothing is set.
    virtual HRESULT GetStandardProperties(ZUKVisPropertiesValues& values, ZUKVisPropertyType type,
                                          ZUKVisGeomType part) = 0;
    virtual HRESULT GetSubTypeFromPath(ZUKPathElement& path, ZUKVisGeomType& part) = 0;
    /// S_OK for yes, S_FALSE for no.
    virtual HRESULT IsGeomTypeDefined(ZUKVisGeomType part) = 0;
    /// The object that keeps the properties, and the one that announces their changes. No reference is added.
    virtual ZUKBaseUnknown* GetPropertyOwner(ZUKPathElement& path) = 0;
    virtual ZUKBaseUnknown* FindSender(ZUKPathElement& path) = 0;
    /// How many sets of properties the object keeps.
    virtual unsigned int GetPropertyNumber(ZUKPathElement& path) = 0;
    virtual HRESULT GetGraphicAttributSet(ZUKGraphicAttributeSet& attributes, ZUKVisGeomType part) = 0;
    /// S_OK for yes, S_FALSE for no.
    virtual HRESULT IsEditableBy(ZUKBaseUnknown* editor) = 0;
};

class ZUK_EXPORT ZUKIVisProperties : public ZUKIVisPropertiesAbstract
{
    ZUK_INTERFACE(ZUKIVisProperties, ZUKIVisPropertiesAbstract);
};
