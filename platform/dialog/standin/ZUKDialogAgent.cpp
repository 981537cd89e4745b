/*
 * Runs a dialog agent through its life. Entering its state activates it, shows it in the editor
 * and prepares its decoders; leaving undoes this in reverse. In between, notifications are handed
 * to the decoders, and an accepted value marks the agent as modified in the state command that
 * called it. The agent also finds the title and help of its panels in message catalogs.
 */
#include <ZUKDialogAgent.h>

#include "dialog/standin/Editor.h"

#include <ZUKDialog.h>
#include <ZUKIDecoderManager.h>
#include <ZUKMsgCatalog.h>
#include <ZUKStateCommand.h>

using namespace plexor;

namespace
{

/// A snapshot: a decoder may add or remove decoders.
std::vector<ZUKIDecoderAgent_var> GetDecoders(const ZUKDialogAgent& agent)
{
    std::vector<ZUKIDecoderAgent_var> decoders;
    // An agent that offers no decoder manager gives an empty list, so the loops over it do
    // nothing.
    if (const auto manager = ZUKQuery<ZUKIDecoderManager>(&agent))
    {
        decoders.reserve(static_cast<std::size_t>(manager->GetDecoderListSize()));
        for (int position = 1; position <= manager->GetDecoderListSize(); ++position)
            decoders.push_back(manager->GetDecoder(position));
    }
    return decoders;
}

/// False when none of the catalogs of `owner` knows the widget. In a catalog that serves several classes, each key
/// starts with its class.
bool GiveTexts(ZUKDialogAgent& owner, ZUKDialog& dialog)
{
    for (int level = 0;; ++level)
    {
        const ZUKString catalog = owner.GetResourceFilename(level);
        const ZUKString scope = owner.GetResourceClass(level);
        // A class with a catalog of its own needs no prefix: widget "Dlg" is looked up as
        // "Dlg.Title" there, but as "Pad.Dlg.Title" when class "Pad" uses a catalog of another
        // name.
        const ZUKString key = (scope == catalog ? "" : scope + '.') + dialog.GetResourceID();
        // The title alone decides whether a catalog knows the widget; the help text may be empty.
        if (ZUKUnicodeString title = ZUKMsgCatalog::BuildMessage(catalog, key + ".Title"); !title.empty())
        {
            dialog.SetTitle(std::move(title));
            dialog.SetHelp(ZUKMsgCatalog::BuildMessage(catalog, key + ".Help"));
            return true;
        }
        // An override must return 0 at some level, or an unknown widget keeps this loop running.
        if (!owner.IsOtherResourceFile(level))
            return false;
    }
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
    // One final value is enough: later provisional ones do not clear the flag, only
    // InitializeAcquisition does.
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

void ZUKDialogAgent::AddPanelForNLS(ZUKDialog* dialog)
{
    auto* command = ZUKSysDynamicCast<ZUKDialogAgent>(GetCallingCommand());
    // The calling command's catalogs come first, and the agent's own are tried only when they lack
    // the widget.
    if (dialog && !(command && GiveTexts(*command, *dialog)))
        GiveTexts(*this, *dialog);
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
    // Decoders are reset before the agent is hidden, as being shown is what gave it them.
    for (const ZUKIDecoderAgent_var& decoder : GetDecoders(*this))
        decoder->ResetDecode();
    if (auto* editor = ZUKSysDynamicCast<Editor>(GetEditor()))
        editor->HideAgent(*this);
    _Activated = false;
}
