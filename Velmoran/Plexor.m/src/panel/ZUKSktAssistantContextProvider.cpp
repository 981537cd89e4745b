/*
 * Settles whether the sketching assistant's context provider picks on the background and, if so,
 * prepares the path to the active sketch form. PostInitDecode sets _BackgroundPick first, because
 * the editor lookup and _SketchFormPath depend on it; selected elements go through a shared
 * helper.
 */
#include <ZUKEnvironment.h>
#include <ZUKI3DDecoderAgent.h>
#include <ZUKISktUISketchForm.h>
#include <ZUKSO.h>
#include <ZUKSketcherSettings.h>
#include <ZUKSktAssistantContextProvAdapter.h>
#include <ZUKSktEditorToolbox.h>

namespace
{

ZUKEnvSwitch forceBackground("VYR_FORCE_USE_VISTREL_ON_BACKGROUND");

} // namespace

/// The contextual menu of the pick agent.
class ZUKSktAssistantContextProvider : public ZUKSktAssistantContextProvAdapter
{
    ZUK_DATA_EXTENSION(ZUKSktAssistantContextProvider, ZUKSktAssistantContextProvAdapter, "ZUKSketchingAssistant");

public:
    ZUKSktAssistantContextProvider() : ZUKSktAssistantContextProvAdapter(ZUKI3DDecoderAgent::ClassId()) {}

private:
    HRESULT PostInitDecode() override;
    ZUKHandle<ZUKSO> DecodeAllSelectedElems(ZUKCommand* sender, ZUKNotification* notification) override
    {
        return __DecodeAllSelectedElems(sender, notification);
    }
};

ZUK_IMPLEMENTS(ZUKSktAssistantContextProvider, ZUKISktContextProvider);

HRESULT ZUKSktAssistantContextProvider::PostInitDecode()
{
    // The environment switch wins over the sketcher settings. Without either, the flag keeps the
    // value it had.
    if (forceBackground)
        _BackgroundPick = true;
    else if (const auto* settings =
                 ZUKSysDynamicCast<ZUKSketcherSettingsForPart>(ZUKSketcherSettings::GetSketcherSettings()))
        _BackgroundPick = settings->GetDetectOnBackground();

    ZUKFrmEditor* const editor = _BackgroundPick ? __GetAgentEditor(this) : nullptr;
    // Having no background pick, no editor or no active form is no error: the path is left alone
    // and the answer is S_OK.
    if (!editor)
        return S_OK;
    if (const auto form = ZUKAsk<ZUKISktUISketchForm>(ZUKSktEditorToolbox::GetEditorActiveSketchForm, editor))
        ZUKSktEditorToolbox::BuildPathInEditor(editor, form, *_SketchFormPath.Out());
    return S_OK;
}
