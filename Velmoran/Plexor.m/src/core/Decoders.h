#pragma once

#include <ZUKIDecoderManager.h>

namespace plexor
{

/// From the last to the first. `E_NOINTERFACE` for an object without a decoder manager.
inline HRESULT RemoveAllDecoders(IUnknown& agent)
{
    const auto manager = ZUKQuery<ZUKIDecoderManager>(&agent);
    if (!manager)
        return E_NOINTERFACE;
    for (int position = manager->GetDecoderListSize(); position >= 1; --position)
        manager->RemoveDecoder(manager->GetDecoder(position));
    return S_OK;
}

} // namespace plexor
