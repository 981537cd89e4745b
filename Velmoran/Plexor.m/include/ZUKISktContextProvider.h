#pragma once

#include <ZUKIDecoderAgent.h>

/// The decoder of an object that adds items to the contextual menu.
class ZUK_EXPORT ZUKISktContextProvider : public ZUKIDecoderAgent
{
    ZUK_INTERFACE_WITH_META_BASE(ZUKISktContextProvider, ZUKIDecoderAgent, ZUKBaseUnknown,
                                 GUID::FromText("{AB6295EA-8B78-11D3-9EE1-00508B1306C4}"));
};

extern ZUK_EXPORT const IID IID_ZUKISktContextProvider;
