/// Texts. Names are ASCII, and what a person reads is UTF-8.
#pragma once

#include <ZUKList.h>

#include <string>

using ZUKString = std::string;
using ZUKUnicodeString = std::string;
using ZUKListValZUKUnicodeString = ZUKList<ZUKUnicodeString>;

/// `printf` into a string, cut at 1023 bytes.
ZUK_EXPORT std::string ZUKFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
