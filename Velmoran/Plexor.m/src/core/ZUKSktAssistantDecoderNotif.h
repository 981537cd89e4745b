/// The notifications with which a decoder of the pick agent passes an event on to the decoders of the parameters.
#pragma once

#include <ZUKNotification.h>

class ZUKDialog;

class ZUKSktAssistantDecoderNotif : public ZUKNotification
{
    ZUK_CLASS(ZUKSktAssistantDecoderNotif, ZUKNotification);

public:
    /// The initial notification stays the caller's.
    ZUKSktAssistantDecoderNotif(ZUKBaseUnknown& decoderObject, ZUKNotification* initial)
        : _DecoderObject(&decoderObject), _Initial(initial)
    {
    }

    /// The decoder that passes the event on.
    ZUKBaseUnknown_var GetDecoderObject() const { return _DecoderObject; }

    /// Null when that was itself passed on by a decoder.
    ZUKNotification* GetInitialNotification() const
    {
        return ZUKSysDynamicCast<ZUKSktAssistantDecoderNotif>(_Initial) ? nullptr : _Initial;
    }

private:
    ZUKBaseUnknown_var _DecoderObject;
    ZUKNotification* _Initial;
};

/// Asks a parameter for its items of the contextual menu.
class ZUKSktAssistantCtxDecoderNotif : public ZUKSktAssistantDecoderNotif
{
    ZUK_CLASS(ZUKSktAssistantCtxDecoderNotif, ZUKSktAssistantDecoderNotif);

public:
    ZUKSktAssistantCtxDecoderNotif(ZUKBaseUnknown& decoderObject, ZUKNotification* initial, ZUKDialog* context)
        : ZUKSktAssistantDecoderNotif(decoderObject, initial), _Context(context)
    {
    }

    /// The menu that receives the items; no reference is added.
    ZUKDialog* GetContext() const { return _Context; }

private:
    ZUKDialog* _Context;
};
