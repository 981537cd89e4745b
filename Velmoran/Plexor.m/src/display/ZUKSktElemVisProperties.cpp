/*
 * Passes requests about visual properties on to another interface of the same object. GetPropTie
 * finds that interface under an identifier supplied by a provider, which is looked up once and
 * then kept in _PropIID. Each request asks for the interface anew and, if there is none, answers
 * with E_FAIL, a null pointer or zero, depending on its return type.
 */
#include <ZUKSktElemVisProperties.h>

#include <ZUKISktPropertiesIIDProvider.h>

ZUKHandle<ZUKIVisPropertiesAbstract> ZUKSktElemVisProperties::GetPropTie()
{
    // A failed lookup leaves _PropIID null, so the next call tries again; after a success the
    // provider is no longer consulted.
    if (!_PropIID)
    {
        ZUKBaseUnknown_var object;
        if (FAILED(GetPropertiesIIDProvider(object.Out())))
            return nullptr;
        const auto provider = ZUKQuery<ZUKISktPropertiesIIDProvider>(object);
        // Only the pointer is kept, so the identifier it leads to must outlive its use here. The
        // reset covers a provider that fails after writing to it.
        if (!provider || FAILED(provider->GetPropertiesIID(&_PropIID)))
            _PropIID = nullptr;
    }
    // The identifier must lead to a different implementation than this one, or the calls below
    // would come back here without end.
    return _PropIID ? ZUKQuery<ZUKIVisPropertiesAbstract>(this, *_PropIID) : nullptr;
}

HRESULT ZUKSktElemVisProperties::SetProperties(ZUKPathElement& path, const ZUKVisPropertiesValues& values,
                                               ZUKVisPropertyType type, ZUKVisGeomType part)
{
    const auto target = GetPropTie();
    // The target's own result is returned unchanged, so E_FAIL may come from it as well as from a
    // failed lookup.
    return target ? target->SetProperties(path, values, type, part) : E_FAIL;
}

HRESULT ZUKSktElemVisProperties::ResetProperties(ZUKPathElement& path, ZUKVisPropertyType type, ZUKVisGeomType part)
{
    const auto target = GetPropTie();
    return target ? target->ResetProperties(path, type, part) : E_FAIL;
}

HRESULT ZUKSktElemVisProperties::GetProperties(ZUKPathElement& path, ZUKVisPropertiesValues& values,
                                               ZUKVisPropertyType type, ZUKVisGeomType part)
{
    const auto target = GetPropTie();
    return target ? target->GetProperties(path, values, type, part) : E_FAIL;
}

HRESULT ZUKSktElemVisProperties::SetPropertiesAtt(const ZUKVisPropertiesValues& values, ZUKVisPropertyType type,
                                                  ZUKVisGeomType part)
{
    const auto target = GetPropTie();
    return target ? target->SetPropertiesAtt(values, type, part) : E_FAIL;
}

HRESULT ZUKSktElemVisProperties::ResetPropertiesAtt(ZUKVisPropertyType type, ZUKVisGeomType part)
{
    const auto target = GetPropTie();
    return target ? target->ResetPropertiesAtt(type, part) : E_FAIL;
}

HRESULT ZUKSktElemVisProperties::GetPropertiesAtt(ZUKVisPropertiesValues& values, ZUKVisPropertyType type,
                                                  ZUKVisGeomType part)
{
    const auto target = GetPropTie();
    return target ? target->GetPropertiesAtt(values, type, part) : E_FAIL;
}

HRESULT ZUKSktElemVisProperties::GetStandardProperties(ZUKVisPropertiesValues& values, ZUKVisPropertyType type,
                                                       ZUKVisGeomType part)
{
    const auto target = GetPropTie();
    return target ? target->GetStandardProperties(values, type, part) : E_FAIL;
}

HRESULT ZUKSktElemVisProperties::GetSubTypeFromPath(ZUKPathElement& path, ZUKVisGeomType& part)
{
    const auto target = GetPropTie();
    return target ? target->GetSubTypeFromPath(path, part) : E_FAIL;
}

HRESULT ZUKSktElemVisProperties::IsGeomTypeDefined(ZUKVisGeomType part)
{
    const auto target = GetPropTie();
    return target ? target->IsGeomTypeDefined(part) : E_FAIL;
}

ZUKBaseUnknown* ZUKSktElemVisProperties::GetPropertyOwner(ZUKPathElement& path)
{
    const auto target = GetPropTie();
    // Null may mean a missing target or be the target's own answer; the same holds for FindSender.
    return target ? target->GetPropertyOwner(path) : nullptr;
}

ZUKBaseUnknown* ZUKSktElemVisProperties::FindSender(ZUKPathElement& path)
{
    const auto target = GetPropTie();
    return target ? target->FindSender(path) : nullptr;
}

unsigned int ZUKSktElemVisProperties::GetPropertyNumber(ZUKPathElement& path)
{
    const auto target = GetPropTie();
    // Zero also stands for a missing target, so a caller cannot tell that case from a true count
    // of zero.
    return target ? target->GetPropertyNumber(path) : 0;
}

HRESULT ZUKSktElemVisProperties::GetGraphicAttributSet(ZUKGraphicAttributeSet& attributes, ZUKVisGeomType part)
{
    const auto target = GetPropTie();
    return target ? target->GetGraphicAttributSet(attributes, part) : E_FAIL;
}

HRESULT ZUKSktElemVisProperties::IsEditableBy(ZUKBaseUnknown* editor)
{
    const auto target = GetPropTie();
    return target ? target->IsEditableBy(editor) : E_FAIL;
}
