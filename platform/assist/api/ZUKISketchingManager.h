#pragma once

#include <ZUKBaseUnknown.h>

class ZUKSktAssistantCstFactory;
class ZUKSktConstraintManager;

/// What a sketch tells the pick assistance about how to draw in it.
class ZUK_EXPORT ZUKISketchingManager : public virtual ZUKBaseUnknown
{
    ZUK_INTERFACE(ZUKISketchingManager, ZUKBaseUnknown);

public:
    /// Any interface of the sketch.
    virtual HRESULT GetManagerInterface(const IID& iid, IUnknown** out) = 0;
    /// `S_FALSE`: the sketch has no opinion of its own on that option.
    virtual HRESULT GetDetectionOption(int option) = 0;
    /// The interface that a model element must answer to offer candidates.
    virtual HRESULT GetConstraintQueryIID(GUID* out) = 0;
    /// The sketch's ranking rules, with a reference.
    virtual HRESULT GetCstManager(ZUKSktConstraintManager** out) = 0;
    /// With a reference.
    virtual HRESULT GetCstFactory(ZUKSktAssistantCstFactory** out) = 0;
    /// The interface of the decoder that turns pointer events into positions.
    virtual HRESULT GetDecoderIID(GUID* out) = 0;
};
