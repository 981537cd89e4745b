#pragma once

#include <ZUKCommand.h>
#include <ZUKIOrlMagnitude.h>
#include <ZUKISktFrmTlbDecoder.h>
#include <ZUKIWexDialogForAgent.h>

/// The base of the extensions that show one value in the tools palette, as a label and a unit editor, and store what
/// the user types there. It extends a value parameter or a dialog agent.
///
/// A parameter with an alternate name (a radius that may be shown as a diameter) gets a second, hidden pair.
class ZUK_EXPORT ZUKSktValueFrmTlbVisu : public ZUKIWexDialogForAgent, public ZUKISktFrmTlbDecoder
{
    ZUK_CLASS(ZUKSktValueFrmTlbVisu, ZUKBaseUnknown);

public:
    /// A type that is no magnitude gives an editor without a unit.
    explicit ZUKSktValueFrmTlbVisu(const ZUKIOrlType_var& type);

    /// The value to show and the value that was typed: lengths in model units, angles in radians.
    virtual double GetParamValue() = 0;
    virtual HRESULT SetParamValue(double value) = 0;
    /// `S_OK` when the value is constant, which disables its editor; else `S_FALSE`.
    virtual HRESULT IsConst();

    HRESULT GetRep(ZUKDialog* parent, ZUKWexDialogRep** rep) override;
    HRESULT UpdateRep(const ZUKWexDialogRep* rep, const ZUKNotification* notification) override;
    HRESULT InvalidateRep(const ZUKWexDialogRep* rep) override;

    void InitDecode() override {}
    void ResetDecode() override {}
    /// Stores the value of the sender, whatever the notification. `S_FALSE` when it is none of the group's editors,
    /// `E_FAIL` for a value that is not finite, else the answer of `SetParamValue`.
    HRESULT Decode(ZUKCommand* sender, ZUKNotification* notification) override;

protected:
    /// Shows one pair and hides the other. Does nothing to a group without an alternate pair.
    void SwitchVisibilityToAdditionalRep(const ZUKWexDialogRep* rep, int showAdditional);
    int isVisibleAdditionalRep(const ZUKWexDialogRep*) const { return _AdditionalVisible; }

private:
    ZUKHandle<ZUKDialog> BuildEditor(ZUKDialog* parent, const ZUKString& name);
    bool IsConverted() const;
    double GetStandardValue();

    ZUKIOrlMagnitude_var _Magnitude;
    ZUKListPtrZUKCommand _Editors;
    bool _AdditionalVisible = false;
};
