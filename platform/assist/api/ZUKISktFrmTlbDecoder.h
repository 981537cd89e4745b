#pragma once

#include <ZUKIDecoderAgent.h>

/// Decodes what the user enters into the widgets that an object shows in the tools palette.
class ZUK_EXPORT ZUKISktFrmTlbDecoder : public ZUKIDecoderAgent
{
    ZUK_INTERFACE(ZUKISktFrmTlbDecoder, ZUKIDecoderAgent);
};
