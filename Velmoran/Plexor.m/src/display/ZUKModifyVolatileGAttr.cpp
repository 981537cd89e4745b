/*
 * Carries graphic attributes in a notification, filled from the object's visual properties once it
 * is active, so that a sender can change one and leave the rest.
 */
#include <ZUKModifyVolatileGAttr.h>

#include <ZUKIVisProperties.h>

ZUKModifyVolatileGAttr::ZUKModifyVolatileGAttr(ZUKBaseUnknown* object, Mode mode) : ZUKModify(object), _Mode(mode)
{
    if (IsActive())
        InitGAttr();
}

void ZUKModifyVolatileGAttr::Activate()
{
    _Mode = Mode::Active;
    InitGAttr();
}

ZUKHandle<ZUKModelNotification> ZUKModifyVolatileGAttr::Clone() const
{
    return ZUKNew<ZUKModifyVolatileGAttr>(*this);
}

void ZUKModifyVolatileGAttr::InitGAttr()
{
    const auto properties = ZUKQuery<ZUKIVisProperties>(GetObjectW());
    if (!properties)
        return;
    // All three reads fill the same _GAttr, so a later one can replace what an earlier one set.
    for (const ZUKVisGeomType part : {ZUKVisGeomType::Point, ZUKVisGeomType::Line, ZUKVisGeomType::Whole})
        properties->GetPropertiesAtt(_GAttr, ZUKVisPropertyType::All, part);
}
