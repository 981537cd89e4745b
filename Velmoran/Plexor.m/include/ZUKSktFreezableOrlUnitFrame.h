#pragma once

#include <ZUKOrlUnitFrame.h>

#include <optional>

/// A unit editor that the program may refresh at every pointer move without overwriting what the user is typing.
/// It freezes when the caret or the selection moves in the focused field, and thaws when the field loses the focus.
class ZUK_EXPORT ZUKSktFreezableOrlUnitFrame : public ZUKOrlUnitFrame
{
    ZUK_CLASS_WITH_META_BASE(ZUKSktFreezableOrlUnitFrame, ZUKOrlUnitFrame, ZUKDlgEditor);

public:
    /// When set, the colour of a field tells whether it is frozen.
    static int _useDebugColors;

    ZUKSktFreezableOrlUnitFrame(ZUKDialog* parent, const ZUKUnicodeString& name, const ZUKIOrlMagnitude_var& magnitude,
                                double value, ZUKDlgStyle style);

    /// Shows a standard value. A frozen field shows the latest one when it thaws, unless the user changed its text.
    void SetIfPossible(const ZUKIOrlMagnitude_var& magnitude, double value);

private:
    void Init();
    void InternalSet(const ZUKIOrlMagnitude_var& magnitude, double value);

    void FocusInCB(ZUKCommand* sender, ZUKNotification* notification, void* data);
    void FocusOutCB(ZUKCommand* sender, ZUKNotification* notification, void* data);
    void SelectionCB(ZUKCommand* sender, ZUKNotification* notification, void* data);

    void SetLockedColor();
    void SetNormalColor();

    int _SelStart = 0;
    int _SelEnd = 0;
    /// The text of the last value that the program showed. Only a field with the focus needs it, so it is not read,
    /// and therefore not formatted, before then.
    std::optional<ZUKUnicodeString> _LastText;
    ZUKIOrlMagnitude_var _PendingMagnitude;
    double _PendingValue;
    bool _Frozen = false;
    bool _Focused = false;
};
