#include "sketch/standin/SketchElement.h"

#include <ZUKExtIBasicVisProperties.h>
#include <ZUKIModelEvents.h>
#include <ZUKIVisu.h>
#include <ZUKModelNotifications.h>

using namespace plexor;

/// The model events and visual properties of a sketch element. The sketch learns from the events whether the element is
/// shown and can be picked; all else is for its display, which the application supplies.
class SketchElementEvents : public ZUKExtIBasicVisProperties, public ZUKIModelEvents
{
    ZUK_DATA_EXTENSION(SketchElementEvents, ZUKExtIBasicVisProperties, "SketchElement");

public:
    void Dispatch(const ZUKNotification& notification) override
    {
        if (auto* element = ZUKSysDynamicCast<SketchElement>(GetImpl()))
            UpdateState(*element, notification);
        if (const auto visu = ZUKQuery<ZUKI3DGeoVisu>(this))
            visu->ModifyRep(notification);
    }

private:
    static void UpdateState(SketchElement& element, const ZUKNotification& notification)
    {
        if (const auto* show = ZUKSysDynamicCast<ZUKModifyShowAttribut>(&notification))
            element.SetShown(show->GetShowAttribut() == ZUKShowAttribut::Show);

        const auto* properties = ZUKSysDynamicCast<ZUKModifyVisProperties>(&notification);
        if (const auto pick = properties ? properties->GetValues().GetPickAttr() : std::nullopt)
            element.SetPickable(*pick == ZUKPickAttribut::Pick);
    }
};

ZUK_IMPLEMENTS(SketchElementEvents, ZUKIModelEvents);
ZUK_IMPLEMENTS(SketchElementEvents, ZUKIVisProperties);
