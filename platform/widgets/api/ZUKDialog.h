#pragma once

#include <ZUKCommand.h>

/// Bits that a widget is made with. The values of the two enumerations below count among them.
using ZUKDlgStyle = std::uint64_t;

enum class ZUKDlgVisibility : ZUKDlgStyle
{
    Shown = 0x2,
    Hidden = 0x4
};

enum class ZUKDlgSensitivity : ZUKDlgStyle
{
    Sensitive = 0x8,
    Insensitive = 0x10
};

/// A widget: a command with texts, in a tree of widgets. Its notifications climb that tree.
///
/// A parent holds a reference on each child from the child's construction on, so `ZUKNew<ZUKDlgLabel>(parent, ...)`
/// needs no keeping. A child ends with its parent, or with `Destroy`.
class ZUK_EXPORT ZUKDialog : public ZUKCommand
{
    ZUK_CLASS(ZUKDialog, ZUKCommand);

public:
    /// The parent may be null; a root then takes a father with `SetFather`.
    ZUKDialog(ZUKDialog* parent, ZUKString name, ZUKDlgStyle style = 0);

    /// Leaves its parent, and refuses input from then on. It dies with its last reference.
    void Destroy();

    ZUKDialog* GetParent() const { return ZUKSysDynamicCast<ZUKDialog>(GetFather()); }
    const std::vector<ZUKHandle<ZUKDialog>>& GetChildren() const { return _Children; }
    int GetChildCount() const { return static_cast<int>(_Children.size()); }

    const ZUKUnicodeString& GetTitle() const { return _Title; }
    void SetTitle(ZUKUnicodeString title) { _Title = std::move(title); }
    const ZUKUnicodeString& GetHelp() const { return _Help; }
    void SetHelp(ZUKUnicodeString help) { _Help = std::move(help); }

    /// The key of its texts; its name unless set.
    const ZUKString& GetResourceID() const { return _ResourceID.empty() ? GetName() : _ResourceID; }
    void SetResourceID(ZUKString id) { _ResourceID = std::move(id); }
    /// The catalogs in which its texts are looked up, from 0; empty after the last.
    virtual ZUKString GetResourceFilename(int /*index*/) { return {}; }

    void SetVisibility(ZUKDlgVisibility visibility) { _Shown = visibility == ZUKDlgVisibility::Shown; }
    void SetSensitivity(ZUKDlgSensitivity sensitivity) { _Sensitive = sensitivity == ZUKDlgSensitivity::Sensitive; }
    /// Both hold only when they hold for all its ancestors too.
    bool IsShown() const;
    bool IsSensitive() const;
    bool AcceptsInput() const { return IsShown() && IsSensitive(); }

protected:
    /// Sends a notification up the tree. What it causes may destroy the widget, which lives until this returns.
    void Notify(ZUKHandle<ZUKNotification> notification);

private:
    std::vector<ZUKHandle<ZUKDialog>> _Children;
    ZUKString _ResourceID;
    ZUKUnicodeString _Title;
    ZUKUnicodeString _Help;
    bool _Shown;
    bool _Sensitive;
};
