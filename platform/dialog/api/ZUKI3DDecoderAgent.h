#pragma once

#include <ZUKIDecoderAgent.h>

/// The decoder of the pointer events of a 3D viewer.
class ZUK_EXPORT ZUKI3DDecoderAgent : public ZUKIDecoderAgent
{
    ZUK_INTERFACE(ZUKI3DDecoderAgent, ZUKIDecoderAgent);
};
