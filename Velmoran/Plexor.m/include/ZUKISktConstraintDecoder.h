#pragma once

#include <ZUKIDecoderAgent.h>

/// The decoder of an agent that carries out what was chosen in the contextual menu.
class ZUK_EXPORT ZUKISktConstraintDecoder : public ZUKIDecoderAgent
{
    ZUK_INTERFACE_WITH_META_BASE(ZUKISktConstraintDecoder, ZUKIDecoderAgent, ZUKBaseUnknown,
                                 GUID::FromText("{AB6295EB-8B78-11D3-9EE1-00508B1306C4}"));
};

extern ZUK_EXPORT const IID IID_ZUKISktConstraintDecoder;
