/*
 * Gives check agents a state change that is announced to subscribers, and an extension through
 * which decoders can be attached to them.
 */
#include <ZUKSktCheckAgent.h>

#include "Assertions.h"

#include <ZUKCleaner.h>
#include <ZUKIDecoderManager.h>

using namespace plexor;

ZUKSktCheckAgent::ZUKSktCheckAgent(const ZUKString& name) : ZUKDialogAgent(name, 0, ZUKCommandMode::Undefined) {}

void ZUKSktCheckAgent::ModifyState(unsigned char state)
{
    // The state is set before the valuation is dispatched, so subscribers already read the new
    // one. It also changes when there is no callback manager.
    SetState(state);
    ZUKCallbackManager* subscribers = GetCallbackManager();
    if (!subscribers)
    {
        AssertOnPointer();
        return;
    }

    const auto valuation = ZUKNew<ZUKAgentValuationNotif>();
    ZUKCleaner::DeleteOnTransactionEnd(valuation);
    subscribers->DispatchCallbacks(valuation, this);
}

/// Lets decoders be attached to a check agent.
class ZUKSktCheckAgtExtIDecMngr : public ZUKDecoderManagerImpl
{
    ZUK_DATA_EXTENSION(ZUKSktCheckAgtExtIDecMngr, ZUKDecoderManagerImpl, "ZUKSktCheckAgent");
};

ZUK_IMPLEMENTS(ZUKSktCheckAgtExtIDecMngr, ZUKIDecoderManager);
