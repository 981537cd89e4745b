/*
 * Asks the sender of a notification for a ZUKSktAssistantAction and executes it at once, keeping
 * no state between calls, so there is nothing to initialise or reset.
 */
#include "Assertions.h"
#include "panel/ZUKSktAssistantAction.h"

#include <ZUKCommand.h>
#include <ZUKISktConstraintDecoder.h>

using namespace plexor;

/// Carries out the action that a chosen item of the contextual menu hands over.
class ZUKSktAssistantCstDecoder : public ZUKISktConstraintDecoder
{
    ZUK_DATA_EXTENSION(ZUKSktAssistantCstDecoder, ZUKBaseUnknown, "ZUKSketchingAssistant");

public:
    void InitDecode() override {}
    void ResetDecode() override {}

    HRESULT Decode(ZUKCommand* sender, ZUKNotification* notification) override
    {
        if (!sender)
            return AssertOnPointer();
        // A sender without an action is no error: S_FALSE still passes a SUCCEEDED test.
        const auto action = sender->SendObject<ZUKSktAssistantAction>(notification);
        return action ? action->Execute() : S_FALSE;
    }
};

ZUK_IMPLEMENTS(ZUKSktAssistantCstDecoder, ZUKISktConstraintDecoder);
