/*
 * Keeps one set of visual properties for an object and answers the property calls from it. The
 * calls that take a path ignore it and pass on to their counterparts without one, which work on
 * _Values. The part of the geometry is ignored as well, since properties are defined for the whole
 * only.
 */
#include <ZUKExtIBasicVisProperties.h>

HRESULT ZUKExtIBasicVisProperties::SetProperties(ZUKPathElement&, const ZUKVisPropertiesValues& values,
                                                 ZUKVisPropertyType type, ZUKVisGeomType part)
{
    return SetPropertiesAtt(values, type, part);
}

HRESULT ZUKExtIBasicVisProperties::ResetProperties(ZUKPathElement&, ZUKVisPropertyType type, ZUKVisGeomType part)
{
    return ResetPropertiesAtt(type, part);
}

HRESULT ZUKExtIBasicVisProperties::GetProperties(ZUKPathElement&, ZUKVisPropertiesValues& values,
                                                 ZUKVisPropertyType type, ZUKVisGeomType part)
{
    return GetPropertiesAtt(values, type, part);
}

HRESULT ZUKExtIBasicVisProperties::SetPropertiesAtt(const ZUKVisPropertiesValues& values, ZUKVisPropertyType type,
                                                    ZUKVisGeomType)
{
    // Merges into the stored values, so repeated calls build on one another.
    _Values.Merge(values, type);
    return S_OK;
}

HRESULT ZUKExtIBasicVisProperties::ResetPropertiesAtt(ZUKVisPropertyType type, ZUKVisGeomType)
{
    _Values.Reset(type);
    return S_OK;
}

HRESULT ZUKExtIBasicVisProperties::GetPropertiesAtt(ZUKVisPropertiesValues& values, ZUKVisPropertyType type,
                                                    ZUKVisGeomType)
{
    // The merge runs the other way here, from the stored values into those of the caller.
    values.Merge(_Values, type);
    return S_OK;
}

HRESULT ZUKExtIBasicVisProperties::GetStandardProperties(ZUKVisPropertiesValues& values, ZUKVisPropertyType type,
                                                         ZUKVisGeomType)
{
    // Resets the values of the caller, not the stored ones.
    values.Reset(type);
    return S_OK;
}

HRESULT ZUKExtIBasicVisProperties::GetSubTypeFromPath(ZUKPathElement&, ZUKVisGeomType& part)
{
    // Whatever the path leads to, the answer is the whole object, in keeping with
    // IsGeomTypeDefined.
    part = ZUKVisGeomType::Whole;
    return S_OK;
}

HRESULT ZUKExtIBasicVisProperties::IsGeomTypeDefined(ZUKVisGeomType part)
{
    // S_FALSE is a success code too, so a caller has to compare with S_OK; SUCCEEDED would hold
    // for both.
    return part == ZUKVisGeomType::Whole ? S_OK : S_FALSE;
}

ZUKBaseUnknown* ZUKExtIBasicVisProperties::GetPropertyOwner(ZUKPathElement&)
{
    // Names the object that is extended, not this extension.
    return GetImpl();
}

ZUKBaseUnknown* ZUKExtIBasicVisProperties::FindSender(ZUKPathElement&)
{
    return GetImpl();
}

unsigned int ZUKExtIBasicVisProperties::GetPropertyNumber(ZUKPathElement&)
{
    return 1;
}

HRESULT ZUKExtIBasicVisProperties::GetGraphicAttributSet(ZUKGraphicAttributeSet& attributes, ZUKVisGeomType)
{
    _Values.ApplyTo(attributes);
    return S_OK;
}

HRESULT ZUKExtIBasicVisProperties::IsEditableBy(ZUKBaseUnknown*)
{
    return S_OK;
}
