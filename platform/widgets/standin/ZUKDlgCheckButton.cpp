/*
 * Flips the state before notifying, so that the receiver reads the new one.
 */
#include <ZUKDlgCheckButton.h>

bool ZUKDlgCheckButton::Click()
{
    if (!AcceptsInput())
        return false;
    _State = _State == ZUKDlgCheckState::Checked ? ZUKDlgCheckState::Unchecked : ZUKDlgCheckState::Checked;
    Notify(ZUKNew<ZUKDlgChkBModifyNotification>());
    return true;
}
