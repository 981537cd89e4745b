#pragma once

#include <ZUKIDecoderAgent.h>
#include <ZUKWeakHandle.h>

/// An entry of a decoder manager, which forwards to one decoder interface of another object. That object usually
/// owns the manager, so it is not kept alive.
class ZUKSktDecoderAgent : public ZUKIDecoderAgent
{
    ZUK_CLASS(ZUKSktDecoderAgent, ZUKIDecoderAgent);

public:
    ZUKSktDecoderAgent(const IID& iid, ZUKBaseUnknown& target) : _Target(target.GetImpl()), _DecoderIID(iid) {}

    void InitDecode() override;
    void ResetDecode() override;
    /// `E_FAIL` once the target has died.
    HRESULT Decode(ZUKCommand* sender, ZUKNotification* notification) override;

private:
    ZUKIDecoderAgent_var GetTarget() const;

    ZUKBaseUnknown_WR _Target;
    IID _DecoderIID;
};
