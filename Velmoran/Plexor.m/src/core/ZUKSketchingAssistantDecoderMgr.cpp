#include <ZUKIDecoderManager.h>
#include <ZUKSketchingAssistantModel.h>

/// Keeps the decoders of a pick agent.
class ZUKSketchingAssistantDecoderMgr : public ZUKDecoderManagerImpl
{
    ZUK_DATA_EXTENSION(ZUKSketchingAssistantDecoderMgr, ZUKDecoderManagerImpl, "ZUKSketchingAssistant");

public:
    /// Each event starts with nothing picked. The first decoder that needs the picked set fills it for the others.
    void BeginDecoding() override
    {
        if (auto* const agent = ZUKSysDynamicCast<ZUKSketchingAssistant>(GetImpl()))
            agent->GetModel().SetSelectedElems(nullptr);
    }
};

ZUK_IMPLEMENTS(ZUKSketchingAssistantDecoderMgr, ZUKIDecoderManager);
