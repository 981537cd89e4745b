/// Dialog representations: which widgets of the tools palette stand for which object. Positions count from 1, and
/// one out of range gives null.
#pragma once

#include <ZUKDialog.h>

class ZUK_EXPORT ZUKWexDialogRep : public virtual ZUKBaseUnknown
{
    ZUK_CLASS(ZUKWexDialogRep, ZUKBaseUnknown);

public:
    /// The object that built it, which it keeps alive.
    ZUKBaseUnknown* GetModelID() const { return _Owner; }

    int GetDlgCount() const { return _Dialogs.Size(); }
    ZUKDialog* GetDialog(int position) const
    {
        return position >= 1 && position <= GetDlgCount() ? _Dialogs[position].Get() : nullptr;
    }
    const ZUKList<ZUKHandle<ZUKDialog>>& GetDialogs() const { return _Dialogs; }

protected:
    ZUKWexDialogRep(ZUKBaseUnknown* owner, int capacity) : _Owner(owner), _Dialogs(capacity) {}

    ZUKBaseUnknown_var _Owner;
    ZUKList<ZUKHandle<ZUKDialog>> _Dialogs;
};

/// A row of widgets.
class ZUK_EXPORT ZUKWexDialogStdRep : public ZUKWexDialogRep
{
    ZUK_CLASS(ZUKWexDialogStdRep, ZUKWexDialogRep);

public:
    /// `capacity` is the number of widgets to expect.
    ZUKWexDialogStdRep(ZUKBaseUnknown* owner, ZUKDialog* /*parent*/, int capacity) : ZUKWexDialogRep(owner, capacity) {}

    void AddDialog(ZUKDialog* dialog) { _Dialogs.Append(dialog); }
};

/// Other representations, without widgets of its own.
class ZUK_EXPORT ZUKWexDialogBagRep : public ZUKWexDialogRep
{
    ZUK_CLASS(ZUKWexDialogBagRep, ZUKWexDialogRep);

public:
    /// `capacity` is the number of children to expect.
    ZUKWexDialogBagRep(ZUKBaseUnknown* owner, ZUKDialog* /*parent*/, int capacity)
        : ZUKWexDialogRep(owner, 0), _Children(capacity)
    {
    }

    void AddChildRep(ZUKWexDialogRep* child) { _Children.Append(child); }
    int GetChildCount() const { return _Children.Size(); }
    ZUKWexDialogRep* GetChild(int position) const
    {
        return position >= 1 && position <= GetChildCount() ? _Children[position].Get() : nullptr;
    }

private:
    ZUKList<ZUKHandle<ZUKWexDialogRep>> _Children;
};
