/*
 * Keeps the tree of dialogs, in which parents hold their children, and passes notifications up to
 * the father. A hidden or insensitive parent makes its descendants so without touching their own
 * flags.
 */
#include <ZUKDialog.h>

#include <ZUKDlgMenu.h>

ZUKDialog::ZUKDialog(ZUKDialog* parent, ZUKString name, ZUKDlgStyle style)
    : ZUKCommand(parent, std::move(name)),
      _Shown((style & static_cast<ZUKDlgStyle>(ZUKDlgVisibility::Hidden)) == 0),
      _Sensitive((style & static_cast<ZUKDlgStyle>(ZUKDlgSensitivity::Insensitive)) == 0)
{
    if (parent)
        parent->_Children.emplace_back(this);
}

void ZUKDialog::Destroy()
{
    // The parent's list may hold the last reference, so this handle keeps the object alive for the
    // lines after the erase.
    const ZUKHandle<ZUKDialog> self = this;
    if (ZUKDialog* const parent = GetParent())
        std::erase(parent->_Children, self);
    SetFather(nullptr);
    _Shown = false;
}

bool ZUKDialog::IsShown() const
{
    return _Shown && (!GetParent() || GetParent()->IsShown());
}

bool ZUKDialog::IsSensitive() const
{
    return _Sensitive && (!GetParent() || GetParent()->IsSensitive());
}

void ZUKDialog::Notify(ZUKHandle<ZUKNotification> notification)
{
    // A receiver may destroy this dialog while it handles the notification.
    const ZUKHandle<ZUKDialog> self = this;
    const ZUKHandle<ZUKNotification> sent = std::move(notification);
    if (const ZUKHandle<ZUKCommand> father = GetFather())
        SendNotification(father, sent);
}

bool ZUKDlgPushItem::Push()
{
    if (!AcceptsInput())
        return false;
    Notify(ZUKNew<ZUKDlgMenuIActivateNotification>());
    return true;
}
