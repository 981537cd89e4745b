#pragma once

#include <ZUKColor.h>
#include <ZUKDialog.h>

#include <optional>

/// The user validated a value. It climbs the tree; the other three go to the editor's own callbacks.
class ZUK_EXPORT ZUKDlgEditModifyNotification : public ZUKNotification
{
    ZUK_CLASS(ZUKDlgEditModifyNotification, ZUKNotification);
};

class ZUK_EXPORT ZUKDlgSelectionChangeNotification : public ZUKNotification
{
    ZUK_CLASS(ZUKDlgSelectionChangeNotification, ZUKNotification);
};

class ZUK_EXPORT ZUKDlgEditFocusInNotification : public ZUKNotification
{
    ZUK_CLASS(ZUKDlgEditFocusInNotification, ZUKNotification);
};

class ZUK_EXPORT ZUKDlgEditFocusOutNotification : public ZUKNotification
{
    ZUK_CLASS(ZUKDlgEditFocusOutNotification, ZUKNotification);
};

/// A field for one number. It holds the value in full, and makes a text of it only for somebody who reads it.
class ZUK_EXPORT ZUKDlgEditor : public ZUKDialog
{
    ZUK_CLASS(ZUKDlgEditor, ZUKDialog);

public:
    using ZUKDialog::ZUKDialog;

    static const char* GetSelectionChangeNotification() { return ZUKDlgSelectionChangeNotification::ClassName(); }
    static const char* GetEditFocusInNotification() { return ZUKDlgEditFocusInNotification::ClassName(); }
    static const char* GetEditFocusOutNotification() { return ZUKDlgEditFocusOutNotification::ClassName(); }

    /// A standard value, where the field has a unit.
    double GetValue() const { return _Value; }
    /// The same in the unit that the user sees.
    double GetShownValue() const { return ToShown(_Value); }
    /// What the user entered, else the value.
    ZUKUnicodeString GetText() const { return _Entered ? *_Entered : Format(_Value); }
    /// Both are equal for a caret.
    void GetSelection(int& start, int& end) const;

    void SetColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) { _Color = ZUKColor{red, green, blue}; }
    /// Nothing while it has the platform's own.
    const std::optional<ZUKColor>& GetColor() const { return _Color; }

    // What the user does. A hidden or insensitive field ignores all but the loss of the focus.

    void FocusIn();
    void Select(int start, int end);
    /// Replaces the text and leaves the caret at its end. A text that is a finite number becomes the value.
    void EnterText(ZUKUnicodeString text);
    /// Sends the modification, unless the text entered is no finite number.
    void Validate();
    void FocusOut();
    /// All five in turn, over the whole text.
    void Type(ZUKUnicodeString text);

protected:
    /// Replaces the text, and puts the caret at its start. Sends no notification.
    void SetValue(double value);

    virtual double ToShown(double value) const { return value; }
    virtual double FromShown(double shown) const { return shown; }
    virtual ZUKUnicodeString Format(double value) const;

private:
    double _Value = 0;
    std::optional<ZUKUnicodeString> _Entered;
    int _SelStart = 0;
    int _SelEnd = 0;
    std::optional<ZUKColor> _Color;
};
