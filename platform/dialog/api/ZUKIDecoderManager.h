#pragma once

#include <ZUKIDecoderAgent.h>
#include <ZUKList.h>

/// The decoders of a dialog agent, in the order in which they see a notification.
class ZUK_EXPORT ZUKIDecoderManager : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKIDecoderManager, ZUKBaseUnknown);

public:
    /// Holds a reference. Null and a decoder that is listed already are ignored.
    virtual void AddDecoder(ZUKIDecoderAgent* decoder) = 0;
    virtual void RemoveDecoder(ZUKIDecoderAgent* decoder) = 0;
    virtual int GetDecoderListSize() const = 0;
    /// Counts from 1; empty for a position out of range.
    virtual ZUKIDecoderAgent_var GetDecoder(int position) const = 0;
    /// Called once for each event, before its decoders.
    virtual void BeginDecoding() = 0;
};

/// The base of an agent's decoder-manager extension.
class ZUK_EXPORT ZUKDecoderManagerImpl : public ZUKIDecoderManager
{
    ZUK_CLASS(ZUKDecoderManagerImpl, ZUKBaseUnknown);

public:
    void AddDecoder(ZUKIDecoderAgent* decoder) override;
    void RemoveDecoder(ZUKIDecoderAgent* decoder) override { _Decoders.RemoveValue(decoder); }
    int GetDecoderListSize() const override { return _Decoders.Size(); }
    ZUKIDecoderAgent_var GetDecoder(int position) const override;
    void BeginDecoding() override {}

private:
    ZUKList<ZUKIDecoderAgent_var> _Decoders;
};
