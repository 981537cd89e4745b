#include <ZUKDialogAgent.h>

#include "dialog/standin/Editor.h"

#include <ZUKIDecoderManager.h>
#include <ZUKStateCommand.h>

using namespace plexor;

namespace
{

/// A snapshot: a decoder may add or remove decoders.
std::vector<ZUKIDecoderAgent_var> GetDecoders(const ZUKDialogAgent& agent)
{
    std::vector<ZUKIDecoderAgent_var> decoders;
    if (const auto manager = ZUKQuery<ZUKIDecoderManager>(&agent))
    {
        decoders.reserve(static_cast<std::size_t>(manager->GetDecoderListSize()));
        for (int position = 1; position <= manager->GetDecoderListSize(); ++position)
            decoders.push_back(manager->GetDecoder(position));
    }
    return decoders;
}

} // namespace

ZUKDialogAgent::ZUKDialogAgent(ZUKString name, ZUKDlgEngBehavior behavior, ZUKCommandMode mode)
    : ZUKCommand(nullptr, std::move(name), mode), _Editor(ZUKFrmEditor::GetCurrentEditor()), _Behavior(behavior)
{
}

ZUKFrmEditor* ZUKDialogAgent::GetEditor() const
{
    return _Editor.GetComponent();
}

void ZUKDialogAgent::Accept(ZUKNotification*, int provisional, ValuationMode)
{
    _OutputSet = _OutputSet || provisional == 0;
    OnModify();
}

void ZUKDialogAgent::OnModify()
{
    if (auto* command = ZUKSysDynamicCast<ZUKStateCommand>(GetCallingCommand()))
        command->MarkModified(*this);
}

void ZUKDialogAgent::InitializeAcquisition()
{
    _OutputSet = false;
}

ZUKString ZUKDialogAgent::GetResourceFilename(int)
{
    return ClassName();
}

ZUKString ZUKDialogAgent::GetResourceClass(int)
{
    return ClassName();
}

int ZUKDialogAgent::IsOtherResourceFile(int)
{
    return 0;
}

ZUKNotifPropagationMode ZUKDialogAgent::AnalyseNotification(ZUKCommand* sender, ZUKNotification* notification)
{
    if (const auto manager = ZUKQuery<ZUKIDecoderManager>(this))
        manager->BeginDecoding();
    for (const ZUKIDecoderAgent_var& decoder : GetDecoders(*this))
        decoder->Decode(sender, notification);
    return ZUKNotifPropagationMode::DontTransmitToFather;
}

void ZUKDialogAgent::EnterState()
{
    _Activated = true;
    Activate(GetCallingCommand(), ZUKNew<ZUKStateActivateNotification>());

    // Being shown is what gives an agent its decoders.
    if (auto* editor = ZUKSysDynamicCast<Editor>(GetEditor()))
        editor->ShowAgent(*this);
    for (const ZUKIDecoderAgent_var& decoder : GetDecoders(*this))
        decoder->InitDecode();
}

void ZUKDialogAgent::LeaveState()
{
    for (const ZUKIDecoderAgent_var& decoder : GetDecoders(*this))
        decoder->ResetDecode();
    if (auto* editor = ZUKSysDynamicCast<Editor>(GetEditor()))
        editor->HideAgent(*this);
    _Activated = false;
}
