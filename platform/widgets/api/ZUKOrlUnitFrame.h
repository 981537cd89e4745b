#pragma once

#include <ZUKDlgEditor.h>
#include <ZUKIOrlMagnitude.h>

/// An editor that holds a standard value and shows it in the current unit of its magnitude. Without a magnitude it
/// shows the plain number.
class ZUK_EXPORT ZUKOrlUnitFrame : public ZUKDlgEditor
{
    ZUK_CLASS(ZUKOrlUnitFrame, ZUKDlgEditor);

public:
    ZUKOrlUnitFrame(ZUKDialog* parent, const ZUKUnicodeString& name, const ZUKIOrlMagnitude_var& magnitude,
                    double value, ZUKDlgStyle style);

    /// Sends no notification.
    void Set(const ZUKIOrlMagnitude_var& magnitude, double value);

protected:
    double ToShown(double value) const override;
    double FromShown(double shown) const override;
    ZUKUnicodeString Format(double value) const override;

private:
    ZUKIOrlUnit_var GetUnit() const { return _Magnitude ? _Magnitude->CurrentUnit() : nullptr; }

    ZUKIOrlMagnitude_var _Magnitude;
};
