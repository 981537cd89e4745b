/*
 * Shows a parameter's value as a label and an editor, or as two such pairs when the parameter has
 * an alternate name. `GetRep` builds the dialogs in a fixed order, which the other methods use as
 * indices, and records the editors in `_Editors`. After that `UpdateRep` brings the parameter's
 * value to the visible editor, `Decode` brings an edit back to the parameter, and `InvalidateRep`
 * takes the editors off the list. Values pass through a unit conversion in both directions, except
 * for angles or when there is no magnitude.
 */
#include <ZUKSktValueFrmTlbVisu.h>

#include "constraints/parameters/ZUKSktBasicParameter.h"
#include "geometry/ZUKSktSafeCast.h"
#include "panel/ModelUnit.h"
#include "panel/ValueGroup.h"

#include <ZUKDialogAgent.h>
#include <ZUKDlgLabel.h>
#include <ZUKISktNLSAndRscSupport.h>
#include <ZUKSktFreezableOrlUnitFrame.h>

#include <cmath>

using namespace plexor;

namespace
{

/// The names of a label and its editor, which are the keys of their texts.
struct PairNames
{
    ZUKString label;
    ZUKString value;
};

// The stem `Radius` gives `Radius_Label` and `Radius_Value`.
PairNames NamesFromStem(const ZUKString& stem)
{
    return {stem + "_Label", stem + "_Value"};
}

PairNames GetMainNames(IUnknown* extended)
{
    // An agent has fixed names and a parameter derives them from its own name; anything else is
    // asked for a stem through its resource interface.
    if (ZUKSysDynamicCast<ZUKDialogAgent>(extended))
        return {"Label", "Value"};
    if (const auto* parameter = ZUKSysDynamicCast<ZUKSktBasicParameter>(extended))
        return NamesFromStem(parameter->GetName());

    char* text = nullptr;
    if (const auto resources = ZUKQuery<ZUKISktNLSAndRscSupport>(extended))
        resources->GetResourceName(&text);
    // The text is an array that the caller has to free. It stays null when the interface is
    // missing, and both names are then empty.
    const std::unique_ptr<char[]> stem(text);
    return stem ? NamesFromStem(stem.get()) : PairNames();
}

std::optional<PairNames> GetAlternateNames(IUnknown* extended)
{
    const auto* parameter = ZUKSysDynamicCast<ZUKSktBasicParameter>(extended);
    if (!parameter || parameter->GetAlternateName().empty())
        return std::nullopt;
    return NamesFromStem(parameter->GetAlternateName());
}

void Show(ZUKDialog& dialog, bool shown)
{
    dialog.SetVisibility(shown ? ZUKDlgVisibility::Shown : ZUKDlgVisibility::Hidden);
}

void Enable(ZUKDialog& dialog, bool enabled)
{
    dialog.SetSensitivity(enabled ? ZUKDlgSensitivity::Sensitive : ZUKDlgSensitivity::Insensitive);
}

} // namespace

ZUKSktValueFrmTlbVisu::ZUKSktValueFrmTlbVisu(const ZUKIOrlType_var& type) : _Magnitude(ZUKQuery<ZUKIOrlMagnitude>(type))
{
}

HRESULT ZUKSktValueFrmTlbVisu::IsConst()
{
    const auto modifier = ZUKQuery<ZUKISktParamModifier>(this);
    ZUKSktParamMode mode = ZUKSktParamMode::Free;
    // Without a modifier, or when the mode cannot be read, the parameter counts as not constant,
    // which leaves the editor enabled.
    return modifier && modifier->GetMode(&mode) == S_OK && mode == ZUKSktParamMode::Constant ? S_OK : S_FALSE;
}

HRESULT ZUKSktValueFrmTlbVisu::GetRep(ZUKDialog* parent, ZUKWexDialogRep** rep)
{
    if (!rep)
        return AssertOnPointer();

    const PairNames main = GetMainNames(GetImpl());
    const std::optional<PairNames> alternate = GetAlternateNames(GetImpl());
    const auto group = ZUKNew<ZUKWexDialogStdRep>(this, parent, alternate ? AlternateGroupSize : PlainGroupSize);

    // Labels come first, then editors, and the main one precedes the alternate in each case.
    // `UpdateRep` and `SwitchVisibilityToAdditionalRep` fetch the dialogs by index, so a change of
    // order here must be matched by the index constants.
    group->AddDialog(ZUKNew<ZUKDlgLabel>(parent, main.label));
    if (alternate)
        group->AddDialog(ZUKNew<ZUKDlgLabel>(parent, alternate->label));
    group->AddDialog(BuildEditor(parent, main.value));
    if (alternate)
        group->AddDialog(BuildEditor(parent, alternate->value));

    // The switch below returns early for a plain group, without touching the flag, so it is
    // cleared here for both kinds of group.
    _AdditionalVisible = false;
    SwitchVisibilityToAdditionalRep(group, 0);

    if (auto* agent = ZUKSysDynamicCast<ZUKDialogAgent>(GetImpl()))
    {
        for (ZUKDialog* dialog : group->GetDialogs())
            agent->AddPanelForNLS(dialog);
    }
    ZUKHandOver(rep, group);
    return S_OK;
}

HRESULT ZUKSktValueFrmTlbVisu::UpdateRep(const ZUKWexDialogRep* rep, const ZUKNotification*)
{
    if (!rep)
        return AssertOnPointer();

    // In a plain group the editor is the last dialog, so the size of the group serves as its
    // index.
    const int visible = !HasAlternatePair(rep) ? PlainGroupSize : _AdditionalVisible ? AlternateEditor : MainEditor;
    auto* editor = SafeCast<ZUKSktFreezableOrlUnitFrame>(rep->GetDialog(visible));
    if (!editor)
        return E_UNEXPECTED;

    // A frozen editor only keeps this value as pending and may show it when it loses the focus.
    editor->SetIfPossible(_Magnitude, GetStandardValue());
    Enable(*editor, IsConst() != S_OK);
    return S_OK;
}

HRESULT ZUKSktValueFrmTlbVisu::InvalidateRep(const ZUKWexDialogRep* rep)
{
    if (!rep)
        return AssertOnPointer();

    // The whole group is passed, labels included, although only editors were put on the list.
    // `Decode` then answers `S_FALSE` for these editors.
    for (ZUKDialog* dialog : rep->GetDialogs())
        _Editors.RemoveValue(dialog);
    return S_OK;
}

HRESULT ZUKSktValueFrmTlbVisu::Decode(ZUKCommand* sender, ZUKNotification*)
{
    // Position 0 means that the sender is not one of the editors built here.
    if (_Editors.Locate(sender) == 0)
        return S_FALSE;
    const auto* editor = SafeCast<ZUKDlgEditor>(sender);
    if (!editor)
        return E_UNEXPECTED;
    // The conversion below relies on a model unit; angles are not converted and need none.
    if (IsConverted() && !_Magnitude->ModelUnit())
        return AssertOnHandle();

    const double value = IsConverted() ? ToModelValue(_Magnitude, editor->GetValue()) : editor->GetValue();
    // Keeps an infinite or undefined number from reaching the parameter.
    return std::isfinite(value) ? SetParamValue(value) : E_FAIL;
}

void ZUKSktValueFrmTlbVisu::SwitchVisibilityToAdditionalRep(const ZUKWexDialogRep* rep, int showAdditional)
{
    if (!HasAlternatePair(rep))
        return;

    // All four dialogs are checked before anything changes, so the flag and the visible pair
    // cannot disagree because one cast failed.
    auto* mainLabel = SafeCast<ZUKDlgLabel>(rep->GetDialog(MainLabel));
    auto* alternateLabel = SafeCast<ZUKDlgLabel>(rep->GetDialog(AlternateLabel));
    auto* mainEditor = SafeCast<ZUKSktFreezableOrlUnitFrame>(rep->GetDialog(MainEditor));
    auto* alternateEditor = SafeCast<ZUKSktFreezableOrlUnitFrame>(rep->GetDialog(AlternateEditor));
    if (!mainLabel || !alternateLabel || !mainEditor || !alternateEditor)
        return;

    _AdditionalVisible = showAdditional != 0;
    Show(*mainLabel, !_AdditionalVisible);
    Show(*mainEditor, !_AdditionalVisible);
    Show(*alternateLabel, _AdditionalVisible);
    Show(*alternateEditor, _AdditionalVisible);
}

ZUKHandle<ZUKDialog> ZUKSktValueFrmTlbVisu::BuildEditor(ZUKDialog* parent, const ZUKString& name)
{
    // The editor starts at 0.0 and gets the parameter's value through `SetIfPossible`, as in later
    // updates. It has to be on the `_Editors` list for `Decode` to accept its notifications.
    const auto editor = ZUKNew<ZUKSktFreezableOrlUnitFrame>(parent, name, _Magnitude, 0.0, ZUKDlgStyle());
    Enable(*editor, IsConst() != S_OK);
    editor->SetIfPossible(_Magnitude, GetStandardValue());
    _Editors.Append(editor);
    return editor;
}

/// Angles are radians in the sketch and in the editor, whatever their model unit.
bool ZUKSktValueFrmTlbVisu::IsConverted() const
{
    return _Magnitude && !ZUKComCmp(_Magnitude, ZUKParmDictionary::AngleType());
}

double ZUKSktValueFrmTlbVisu::GetStandardValue()
{
    // The counterpart of the conversion in `Decode`. Both must follow `IsConverted`, or a value
    // would change just by being shown and entered again.
    return IsConverted() ? ToStandardValue(_Magnitude, GetParamValue()) : GetParamValue();
}
