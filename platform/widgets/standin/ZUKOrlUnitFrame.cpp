/*
 * An editor that stores its value in MKS and shows it in the unit that GetUnit gives. Without a
 * unit, numbers pass unchanged and the base class formats them.
 */
#include <ZUKOrlUnitFrame.h>

ZUKOrlUnitFrame::ZUKOrlUnitFrame(ZUKDialog* parent, const ZUKUnicodeString& name, const ZUKIOrlMagnitude_var& magnitude,
                                 double value, ZUKDlgStyle style)
    : ZUKDlgEditor(parent, name, style)
{
    Set(magnitude, value);
}

void ZUKOrlUnitFrame::Set(const ZUKIOrlMagnitude_var& magnitude, double value)
{
    _Magnitude = magnitude;
    // Also drops text typed under the former magnitude.
    SetValue(value);
}

double ZUKOrlUnitFrame::ToShown(double value) const
{
    const ZUKIOrlUnit_var unit = GetUnit();
    return unit ? unit->ConvertFromMKS(value) : value;
}

double ZUKOrlUnitFrame::FromShown(double shown) const
{
    const ZUKIOrlUnit_var unit = GetUnit();
    // In millimetres, a typed 25 is stored as 0.025, which Format shows as "25.000mm".
    return unit ? unit->ConvertToMKS(shown) : shown;
}

ZUKUnicodeString ZUKOrlUnitFrame::Format(double value) const
{
    constexpr int decimals = 3;
    const ZUKIOrlUnit_var unit = GetUnit();
    return unit ? unit->Show(value, decimals) : ZUKDlgEditor::Format(value);
}
