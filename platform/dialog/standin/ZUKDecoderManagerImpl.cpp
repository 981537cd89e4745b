/*
 * Keeps decoders in a list without nulls or duplicates, whose positions count from 1.
 */
#include <ZUKIDecoderManager.h>

void ZUKDecoderManagerImpl::AddDecoder(ZUKIDecoderAgent* decoder)
{
    // Position 0 means "not in the list".
    if (decoder && _Decoders.Locate(decoder) == 0)
        _Decoders.Append(decoder);
}

ZUKIDecoderAgent_var ZUKDecoderManagerImpl::GetDecoder(int position) const
{
    return position >= 1 && position <= _Decoders.Size() ? _Decoders[position] : ZUKIDecoderAgent_var();
}
