/*
 * Ties a check agent to its check buttons in the palettes. Each GetRep makes a row with one button
 * and adds it to _Buttons, the list by which FindButton recognises a sender. State flows both
 * ways: Synchronize copies the agent's state to a button, and Decode carries a click back to the
 * agent. The decoder stays attached until the last button has been invalidated.
 */
#include "geometry/ZUKSktSafeCast.h"
#include "panel/PanelDecoder.h"

#include <ZUKDlgCheckButton.h>
#include <ZUKIWexDialogForAgent.h>
#include <ZUKSktCheckAgent.h>
#include <ZUKWexDialogRep.h>

using namespace plexor;

/// Shows a check agent as one button in each palette that asks for it, and decodes the clicks on them.
class ZUKSktCheckAgtExtIFrmTlbDec : public ZUKIWexDialogForAgent, public ZUKISktFrmTlbDecoder
{
    ZUK_DATA_EXTENSION(ZUKSktCheckAgtExtIFrmTlbDec, ZUKBaseUnknown, "ZUKSktCheckAgent");

public:
    HRESULT GetRep(ZUKDialog* parent, ZUKWexDialogRep** rep) override;
    HRESULT UpdateRep(const ZUKWexDialogRep* rep, const ZUKNotification* notification) override;
    HRESULT InvalidateRep(const ZUKWexDialogRep* rep) override;

    void InitDecode() override {}
    void ResetDecode() override {}
    /// `E_FAIL` unless the sender is one of the buttons, and its state differs from the agent's.
    HRESULT Decode(ZUKCommand* sender, ZUKNotification* notification) override;

private:
    ZUKSktCheckAgent& GetAgent() const { return *ZUKSysDynamicCast<ZUKSktCheckAgent>(GetImpl()); }
    /// Null for a widget that is none of the agent's buttons.
    ZUKDlgCheckButton* FindButton(ZUKCommand* widget) const;
    void Synchronize(ZUKDlgCheckButton& button) const;

    ZUKListPtrZUKCommand _Buttons;
    PanelDecoder _Decoder;
};

ZUK_IMPLEMENTS(ZUKSktCheckAgtExtIFrmTlbDec, ZUKIWexDialogForAgent);
ZUK_IMPLEMENTS(ZUKSktCheckAgtExtIFrmTlbDec, ZUKISktFrmTlbDecoder);

HRESULT ZUKSktCheckAgtExtIFrmTlbDec::GetRep(ZUKDialog* parent, ZUKWexDialogRep** rep)
{
    if (!parent || !rep)
        return AssertOnPointer();

    const auto button = ZUKNew<ZUKDlgCheckButton>(parent, GetAgent().GetName() + "_Check");
    button->SetResourceID("Check");
    // The button starts with the agent's present state, so a palette opened late agrees with the
    // others.
    Synchronize(*button);
    GetAgent().AddPanelForNLS(button);

    _Buttons.Append(button);
    if (!_Decoder.Attach(*this))
        AssertOnBool("could not add decoder agent");

    const auto row = ZUKNew<ZUKWexDialogStdRep>(this, parent, 1);
    row->AddDialog(button);
    ZUKHandOver(rep, row);
    return S_OK;
}

HRESULT ZUKSktCheckAgtExtIFrmTlbDec::UpdateRep(const ZUKWexDialogRep* rep, const ZUKNotification*)
{
    if (!rep)
        return AssertOnPointer();

    // The button is the row's only dialog, hence position 1. A row whose button is no longer
    // registered is skipped, still with S_OK.
    if (ZUKDlgCheckButton* button = FindButton(rep->GetDialog(1)))
        Synchronize(*button);
    return S_OK;
}

HRESULT ZUKSktCheckAgtExtIFrmTlbDec::InvalidateRep(const ZUKWexDialogRep* rep)
{
    if (!rep)
        return AssertOnPointer();

    _Buttons.RemoveValue(rep->GetDialog(1));
    // Other palettes may still show the agent, so decoding ends only with the last button.
    if (_Buttons.IsEmpty() && !_Decoder.Detach(*this))
        AssertOnHandle();
    return S_OK;
}

HRESULT ZUKSktCheckAgtExtIFrmTlbDec::Decode(ZUKCommand* sender, ZUKNotification*)
{
    const ZUKDlgCheckButton* button = FindButton(sender);
    if (!button)
        return E_FAIL;

    ZUKSktCheckAgent& agent = GetAgent();
    const bool checked = button->GetState() == ZUKDlgCheckState::Checked;
    // A button that already agrees with the agent brings no change, so the agent is not accepted a
    // second time.
    if (checked == (agent.GetState() != 0))
        return E_FAIL;

    // The state has to be in place before Accept, so that whoever reacts to the acceptance reads
    // the new value.
    agent.SetState(checked ? 1 : 0);
    agent.Accept(nullptr, 0);
    return S_OK;
}

ZUKDlgCheckButton* ZUKSktCheckAgtExtIFrmTlbDec::FindButton(ZUKCommand* widget) const
{
    // The list is searched before the cast, so a check button that belongs to something else also
    // yields null.
    return _Buttons.Locate(widget) != 0 ? SafeCast<ZUKDlgCheckButton>(widget) : nullptr;
}

void ZUKSktCheckAgtExtIFrmTlbDec::Synchronize(ZUKDlgCheckButton& button) const
{
    const ZUKSktCheckAgent& agent = GetAgent();
    // Any state other than zero shows as checked, which matches the test against 0 in Decode.
    button.SetState(agent.GetState() ? ZUKDlgCheckState::Checked : ZUKDlgCheckState::Unchecked);
    button.SetSensitivity(agent.GetSensitivity() ? ZUKDlgSensitivity::Sensitive : ZUKDlgSensitivity::Insensitive);
}
