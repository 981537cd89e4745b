#pragma once

#include "panel/ZUKSktAssistantAction.h"

#include <ZUKISktContextProvider.h>

/// Base of the extensions through which a value parameter adds its section to the menu. A subclass says which action
/// it offers, or none.
class ZUKSktParamExtIContextDecoder : public ZUKISktContextProvider
{
    ZUK_CLASS(ZUKSktParamExtIContextDecoder, ZUKBaseUnknown);

public:
    void InitDecode() override {}
    void ResetDecode() override {}
    /// Takes a `ZUKSktAssistantDecoderNotif`. `S_FALSE` when it added nothing.
    HRESULT Decode(ZUKCommand* sender, ZUKNotification* notification) override;

protected:
    using Action = ZUKHandle<ZUKSktAssistantAction>;

    /// With that element under the pointer, and over empty space.
    virtual Action GetSelectionAction(ZUKSketchingAssistant& agent, IUnknown& parent) = 0;
    virtual Action GetDefaultAction(ZUKSketchingAssistant& /*agent*/) { return nullptr; }
    /// Of the name of the section's separator.
    virtual const char* GetPrefix() const = 0;

    template <class Parameter>
    Parameter& GetParameter() const
    {
        return *ZUKSysDynamicCast<Parameter>(GetImpl());
    }
};
