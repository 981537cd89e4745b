/*
 * Hands the message to the reader of the single application frame, if one is set, then destroys
 * itself.
 */
#include <ZUKDlgNotify.h>

ZUKApplicationFrame* ZUKApplicationFrame::GetFrame()
{
    static ZUKApplicationFrame frame;
    return &frame;
}

void ZUKDlgNotify::DisplayBlocked(const ZUKUnicodeString& message, ZUKUnicodeString title)
{
    SetTitle(std::move(title));
    if (const auto& reader = ZUKApplicationFrame::GetFrame()->_Reader)
        reader(message);
    Destroy();
}
