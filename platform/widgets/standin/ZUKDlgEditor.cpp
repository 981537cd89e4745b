/*
 * Acts out what a user does in a number field and sends the matching notifications. The text
 * entered is kept beside the value, which follows it when the text is a finite number.
 */
#include <ZUKDlgEditor.h>

#include <charconv>
#include <cmath>

namespace
{

std::optional<double> ReadFiniteNumber(std::string_view text)
{
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be a number: "12" is accepted, "12mm" and "inf" are not.
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

} // namespace

void ZUKDlgEditor::GetSelection(int& start, int& end) const
{
    start = _SelStart;
    end = _SelEnd;
}

void ZUKDlgEditor::FocusIn()
{
    if (AcceptsInput())
        SendNotification(this, ZUKNew<ZUKDlgEditFocusInNotification>());
}

void ZUKDlgEditor::Select(int start, int end)
{
    if (!AcceptsInput())
        return;
    _SelStart = start;
    _SelEnd = end;
    SendNotification(this, ZUKNew<ZUKDlgSelectionChangeNotification>());
}

void ZUKDlgEditor::EnterText(ZUKUnicodeString text)
{
    if (!AcceptsInput())
        return;
    // Text that is no number leaves the former value in place.
    if (const std::optional<double> number = ReadFiniteNumber(text))
        _Value = FromShown(*number);
    const int end = static_cast<int>(text.size());
    _Entered = std::move(text);
    Select(end, end);
}

void ZUKDlgEditor::Validate()
{
    // A field without entered text may be validated as it stands; unreadable text sends nothing.
    if (AcceptsInput() && (!_Entered || ReadFiniteNumber(*_Entered)))
        Notify(ZUKNew<ZUKDlgEditModifyNotification>());
}

void ZUKDlgEditor::FocusOut()
{
    SendNotification(this, ZUKNew<ZUKDlgEditFocusOutNotification>());
}

void ZUKDlgEditor::Type(ZUKUnicodeString text)
{
    const ZUKHandle<ZUKDlgEditor> self = this; // the value may end the state that shows this field
    FocusIn();
    Select(0, static_cast<int>(GetText().size()));
    EnterText(std::move(text));
    Validate();
    FocusOut();
}

void ZUKDlgEditor::SetValue(double value)
{
    _Value = value;
    // Text typed earlier would no longer match the new value.
    _Entered.reset();
    _SelStart = 0;
    _SelEnd = 0;
}

ZUKUnicodeString ZUKDlgEditor::Format(double value) const
{
    return ZUKFormat("%g", value);
}
