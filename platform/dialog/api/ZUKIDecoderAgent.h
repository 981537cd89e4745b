#pragma once

#include <ZUKBaseUnknown.h>

class ZUKCommand;
class ZUKNotification;

/// Turns notifications of one sort into a value of a dialog agent.
class ZUK_EXPORT ZUKIDecoderAgent : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKIDecoderAgent, ZUKBaseUnknown);

public:
    /// A decoding sequence starts and ends with the agent's state.
    virtual void InitDecode() = 0;
    virtual void ResetDecode() = 0;

    /// Every decoder sees every notification, whatever the others answered.
    virtual HRESULT Decode(ZUKCommand* sender, ZUKNotification* notification) = 0;
};

using ZUKIDecoderAgent_var = ZUKHandle<ZUKIDecoderAgent>;
