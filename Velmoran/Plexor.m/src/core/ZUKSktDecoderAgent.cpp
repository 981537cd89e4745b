/*
 * Forwards each decoder call to one interface of a weakly held target. The interface is looked up
 * again at every call, so once the target has died, initialising and resetting do nothing and
 * decoding fails.
 */
#include "core/ZUKSktDecoderAgent.h"

#include "Assertions.h"

using namespace plexor;

ZUK_IMPLEMENTS_DIRECTLY(ZUKSktDecoderAgent, ZUKIDecoderAgent);

ZUKIDecoderAgent_var ZUKSktDecoderAgent::GetTarget() const
{
    const auto target = _Target.GetComponent();
    if (!target)
        AssertFailed("Decoder does not implement specific interface");
    return ZUKQuery<ZUKIDecoderAgent>(target, _DecoderIID);
}

void ZUKSktDecoderAgent::InitDecode()
{
    if (const auto target = GetTarget())
        target->InitDecode();
}

void ZUKSktDecoderAgent::ResetDecode()
{
    if (const auto target = GetTarget())
        target->ResetDecode();
}

HRESULT ZUKSktDecoderAgent::Decode(ZUKCommand* sender, ZUKNotification* notification)
{
    const auto target = GetTarget();
    return target ? target->Decode(sender, notification) : E_FAIL;
}
