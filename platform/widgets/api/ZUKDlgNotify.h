/// Telling the user something, and waiting until it is read.
#pragma once

#include <ZUKDialog.h>

class ZUK_EXPORT ZUKApplicationFrame
{
public:
    /// Never null.
    static ZUKApplicationFrame* GetFrame();

    /// Null: the stand-in has no windows, and its notices need no parent.
    ZUKDialog* GetMainWindow() const { return nullptr; }

    /// For the application: who reads the notices. Answers the previous reader; an empty one reads nothing.
    using NoticeReader = std::function<void(const ZUKUnicodeString& message)>;
    NoticeReader SetNoticeReader(NoticeReader reader) { return std::exchange(_Reader, std::move(reader)); }

private:
    friend class ZUKDlgNotify;

    NoticeReader _Reader;
};

class ZUK_EXPORT ZUKDlgNotify : public ZUKDialog
{
    ZUK_CLASS(ZUKDlgNotify, ZUKDialog);

public:
    /// A warning sign and an OK button.
    static constexpr ZUKDlgStyle WarningStyle = 0x8100200;

    using ZUKDialog::ZUKDialog;

    /// Returns when the user has dismissed the notice, which then leaves its parent.
    void DisplayBlocked(const ZUKUnicodeString& message, ZUKUnicodeString title);
};
