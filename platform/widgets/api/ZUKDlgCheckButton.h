#pragma once

#include <ZUKDialog.h>

enum class ZUKDlgCheckState : ZUKDlgStyle
{
    Checked = 0x40000,
    Unchecked = 0x80000
};

class ZUK_EXPORT ZUKDlgChkBModifyNotification : public ZUKNotification
{
    ZUK_CLASS(ZUKDlgChkBModifyNotification, ZUKNotification);
};

/// An on/off option; off at first.
class ZUK_EXPORT ZUKDlgCheckButton : public ZUKDialog
{
    ZUK_CLASS(ZUKDlgCheckButton, ZUKDialog);

public:
    using ZUKDialog::ZUKDialog;

    ZUKDlgCheckState GetState() const { return _State; }
    /// Sends no notification.
    void SetState(ZUKDlgCheckState state) { _State = state; }

    /// What the user does: toggles the button, which says so. False when it refuses input.
    bool Click();

private:
    ZUKDlgCheckState _State = ZUKDlgCheckState::Unchecked;
};
