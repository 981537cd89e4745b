/// Menus and their items.
#pragma once

#include <ZUKDialog.h>

class ZUK_EXPORT ZUKDlgContextualMenu : public ZUKDialog
{
    ZUK_CLASS(ZUKDlgContextualMenu, ZUKDialog);

public:
    /// A chosen item notifies the father.
    explicit ZUKDlgContextualMenu(ZUKCommand* father) : ZUKDialog(nullptr, "ContextualMenu") { SetFather(father); }
};

class ZUK_EXPORT ZUKDlgSubMenu : public ZUKDialog
{
    ZUK_CLASS(ZUKDlgSubMenu, ZUKDialog);

public:
    using ZUKDialog::ZUKDialog;
};

class ZUK_EXPORT ZUKDlgSeparatorItem : public ZUKDialog
{
    ZUK_CLASS(ZUKDlgSeparatorItem, ZUKDialog);

public:
    using ZUKDialog::ZUKDialog;
};

class ZUK_EXPORT ZUKDlgPushItem : public ZUKDialog
{
    ZUK_CLASS(ZUKDlgPushItem, ZUKDialog);

public:
    using ZUKDialog::ZUKDialog;

    /// What the user does: sends the item's activation. False when it refuses input.
    bool Push();
};

class ZUK_EXPORT ZUKDlgMenuIActivateNotification : public ZUKNotification
{
    ZUK_CLASS(ZUKDlgMenuIActivateNotification, ZUKNotification);
};

/// The user asks for the contextual menu where the pointer is. Whoever has items for it adds them.
class ZUK_EXPORT ZUKContext : public ZUKNotification
{
    ZUK_CLASS(ZUKContext, ZUKNotification);

public:
    explicit ZUKContext(ZUKDlgContextualMenu* menu) : _Menu(menu) {}

    /// May be null. No reference is added.
    ZUKDlgContextualMenu* GetContextualMenu() const { return _Menu; }

private:
    ZUKHandle<ZUKDlgContextualMenu> _Menu;
};
