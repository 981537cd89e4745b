#pragma once

#include <ZUKString.h>

/// The texts that a person reads, by catalog and key.
class ZUK_EXPORT ZUKMsgCatalog
{
public:
    /// "/P1", "/P2" and so on stand for the parameters. A missing key gives an empty text.
    static ZUKUnicodeString BuildMessage(std::string_view catalog, std::string_view key,
                                         const ZUKListValZUKUnicodeString& parameters = {});
};
