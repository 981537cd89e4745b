/*
 * An edit field that stops showing program updates while the user works in it. A selection change
 * with the focus inside freezes the field, and from then on `SetIfPossible` only stores the newest
 * value as pending. Losing the focus thaws it; the pending value is then shown if the text is
 * still the one last recorded, so that an edit is not overwritten.
 */
#include <ZUKSktFreezableOrlUnitFrame.h>

#include "Assertions.h"

#include <functional>

using namespace plexor;

namespace
{

template <class Expected>
bool IsExpected(ZUKNotification* notification, SourceLine where = SourceLine())
{
    const bool expected = ZUKSysDynamicCast<Expected>(notification) != nullptr;
    if (!expected)
        AssertOnPointer("", where);
    return expected;
}

} // namespace

int ZUKSktFreezableOrlUnitFrame::_useDebugColors = 0;

ZUKSktFreezableOrlUnitFrame::ZUKSktFreezableOrlUnitFrame(ZUKDialog* parent, const ZUKUnicodeString& name,
                                                         const ZUKIOrlMagnitude_var& magnitude, double value,
                                                         ZUKDlgStyle style)
    : ZUKOrlUnitFrame(parent, name, magnitude, value, style), _PendingMagnitude(magnitude), _PendingValue(value)
{
    Init();
}

void ZUKSktFreezableOrlUnitFrame::Init()
{
    // Gives `SelectionCB` a first selection to compare with.
    GetSelection(_SelStart, _SelEnd);
    AddAnalyseNotificationCB(this, GetSelectionChangeNotification(), std::bind_front(&ThisClass::SelectionCB, this));
    AddAnalyseNotificationCB(this, GetEditFocusInNotification(), std::bind_front(&ThisClass::FocusInCB, this));
    AddAnalyseNotificationCB(this, GetEditFocusOutNotification(), std::bind_front(&ThisClass::FocusOutCB, this));
    SetNormalColor();
}

void ZUKSktFreezableOrlUnitFrame::SetIfPossible(const ZUKIOrlMagnitude_var& magnitude, double value)
{
    _PendingMagnitude = magnitude;
    _PendingValue = value;
    if (!_Frozen)
        InternalSet(magnitude, value);
}

void ZUKSktFreezableOrlUnitFrame::InternalSet(const ZUKIOrlMagnitude_var& magnitude, double value)
{
    Set(magnitude, value);
    // While the field has the focus, this is the text as the program left it. `FocusOutCB`
    // compares with it to tell whether the user changed anything.
    _LastText = _Focused ? std::optional(GetText()) : std::nullopt;
    // Once the selection left by `Set` is recorded, a later notification that reports the same one
    // does not freeze the field.
    GetSelection(_SelStart, _SelEnd);
}

void ZUKSktFreezableOrlUnitFrame::FocusInCB(ZUKCommand*, ZUKNotification* notification, void*)
{
    if (!IsExpected<ZUKDlgEditFocusInNotification>(notification))
        return;

    _Focused = true;
    if (!_LastText)
        _LastText = GetText();
}

void ZUKSktFreezableOrlUnitFrame::FocusOutCB(ZUKCommand*, ZUKNotification* notification, void*)
{
    if (!IsExpected<ZUKDlgEditFocusOutNotification>(notification))
        return;

    _Focused = false;
    // A field that was not frozen has shown its values as they came, so there is nothing to catch
    // up on.
    if (!std::exchange(_Frozen, false))
        return;

    SetNormalColor();
    // If 10 was shown at the freeze and 12 arrived since, an untouched text gives way to 12, while
    // a text changed to 15 stays.
    if (GetText() == _LastText)
        InternalSet(_PendingMagnitude, _PendingValue);
}

void ZUKSktFreezableOrlUnitFrame::SelectionCB(ZUKCommand*, ZUKNotification* notification, void*)
{
    if (!IsExpected<ZUKDlgSelectionChangeNotification>(notification))
        return;

    const std::pair before(_SelStart, _SelEnd);
    GetSelection(_SelStart, _SelEnd);
    if (before != std::pair(_SelStart, _SelEnd) && _Focused && !_Frozen)
    {
        _Frozen = true;
        SetLockedColor();
    }
}

void ZUKSktFreezableOrlUnitFrame::SetLockedColor()
{
    if (_useDebugColors)
        SetColor(182, 199, 207);
}

void ZUKSktFreezableOrlUnitFrame::SetNormalColor()
{
    if (_useDebugColors)
        SetColor(189, 227, 156);
}
