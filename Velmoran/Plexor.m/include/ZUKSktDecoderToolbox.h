#pragma once

#include <ZUKIDecoderAgent.h>
#include <ZUKPathElement.h>
#include <ZUKSO.h>

class ZUKCommand;
class ZUKDialogAgent;
class ZUKNotification;

/// Makes and removes the decoders of an agent, and reads what was picked from the sender of a notification.
class ZUK_EXPORT ZUKSktDecoderToolbox
{
public:
    /// A decoder that forwards to one decoder interface of the target, without keeping the target alive. Empty when
    /// the target does not answer that interface.
    static ZUKIDecoderAgent_var CreateDecoder(const IID& iid, ZUKBaseUnknown& target);
    static HRESULT RemoveDecoders(ZUKDialogAgent& agent);

    /// The path of the best element under the pointer; empty when nothing is there.
    static ZUKHandle<ZUKPathElement> DecodeSelectedElement(ZUKCommand* sender, ZUKNotification* notification);
    /// The paths of all the elements under the pointer, best first; an empty handle when nothing is there.
    static ZUKHandle<ZUKSO> DecodeAllSelectedElems(ZUKCommand* sender, ZUKNotification* notification);
};
