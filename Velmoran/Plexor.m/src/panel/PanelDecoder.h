#pragma once

#include <ZUKIDecoderManager.h>
#include <ZUKISktFrmTlbDecoder.h>
#include <ZUKSktDecoderToolbox.h>

namespace plexor
{

/// The decoder through which an agent's panel extension hears from its widgets, for as long as it has any.
class PanelDecoder
{
public:
    /// Adds the decoder to the agent, unless it is there. False when that cannot be done.
    bool Attach(IUnknown& extension)
    {
        const auto manager = ZUKQuery<ZUKIDecoderManager>(&extension);
        if (!_Decoder && manager)
        {
            _Decoder = ZUKSktDecoderToolbox::CreateDecoder(ZUKISktFrmTlbDecoder::ClassId(), extension);
            manager->AddDecoder(_Decoder);
        }
        return _Decoder != nullptr;
    }

    /// Lets go of the decoder. False when the agent has no manager to remove it from.
    bool Detach(IUnknown& extension)
    {
        const ZUKIDecoderAgent_var decoder = std::move(_Decoder);
        const auto manager = ZUKQuery<ZUKIDecoderManager>(&extension);
        if (decoder && manager)
            manager->RemoveDecoder(decoder);
        return !decoder || manager;
    }

private:
    ZUKIDecoderAgent_var _Decoder;
};

} // namespace plexor
