#pragma once

#include <ZUKISktContextProvider.h>

class QVDLine2D;
class ZUKDlgContextualMenu;
class ZUKFrmEditor;
class ZUKISketchingElement;
class ZUKNotifSenderDecorator;
class ZUKPathElement;
class ZUKSketchingAssistant;
class ZUKSO;

/// Base of the extensions of a pick agent that fill its contextual menu: with the constraints that the element under
/// the pointer allows, or with "Reset" over empty space, and with a submenu for the shape's value parameters.
class ZUK_EXPORT ZUKSktAssistantContextProvAdapter : public ZUKISktContextProvider
{
    ZUK_CLASS(ZUKSktAssistantContextProvAdapter, ZUKBaseUnknown);

public:
    /// `decoderIID` is the interface of the agent that the parameters' decoders are handed.
    explicit ZUKSktAssistantContextProvAdapter(const GUID& decoderIID);
    ZUKSktAssistantContextProvAdapter(const ZUKSktAssistantContextProvAdapter& other);
    ZUKSktAssistantContextProvAdapter& operator=(const ZUKSktAssistantContextProvAdapter&) = delete;
    ~ZUKSktAssistantContextProvAdapter() override;

    void InitDecode() override;
    void ResetDecode() override;
    /// `S_FALSE` for any notification but a `ZUKContext`, and when there was nothing but the submenu to add.
    HRESULT Decode(ZUKCommand* sender, ZUKNotification* notification) override;

protected:
    virtual HRESULT PostInitDecode() { return S_OK; }
    virtual HRESULT PreResetDecode() { return S_OK; }
    /// The paths under the pointer that may be constraint parents; empty when there are none.
    virtual ZUKHandle<ZUKSO> DecodeAllSelectedElems(ZUKCommand* sender, ZUKNotification* notification) = 0;

    /// The usual way to do that. With `_BackgroundPick`, a pick behind the sketch comes first.
    ZUKHandle<ZUKSO> __DecodeAllSelectedElems(ZUKCommand* sender, ZUKNotification* notification);
    /// The editor of the agent that the object is, or extends.
    static ZUKFrmEditor* __GetAgentEditor(ZUKBaseUnknown* object);

    bool _BackgroundPick = false;
    ZUKHandle<ZUKPathElement> _SketchFormPath; ///< needed for background picking

private:
    ZUKHandle<ZUKSO> FindPickedElements(ZUKSketchingAssistant& agent, ZUKCommand* sender,
                                        ZUKNotification* notification);
    ZUKHandle<ZUKSO> PickInBackground(ZUKSketchingAssistant& agent, ZUKCommand* sender, ZUKNotification* notification);
    static HRESULT BuildDirGPMenuRep(ZUKSketchingAssistant& agent, ZUKDlgContextualMenu& menu, QVDLine2D* line);
    static HRESULT BuildConstraintItems(ZUKSketchingAssistant& agent, ZUKISketchingElement& shape,
                                        ZUKPathElement& picked, ZUKDlgContextualMenu& menu);
    void BuildParameterMenu(ZUKISketchingElement& shape, ZUKDlgContextualMenu& menu, ZUKCommand* sender,
                            ZUKNotification* notification);

    ZUKHandle<ZUKNotifSenderDecorator> _NotifDecorator;
    GUID _DecoderIID;
};
