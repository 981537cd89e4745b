/*
 * Formats a broken contract as one line of text and picks the log by development stage. The
 * variant for integers first puts the value into the kind, then answers E_UNEXPECTED for its
 * caller to return.
 */
#include "Assertions.h"

#include <ZUKLog.h>
#include <ZUKString.h>

namespace plexor
{

void ReportAssertion(const char* kind, const char* message, SourceLine where)
{
    // The class's name, not where somebody happened to build it.
    std::string_view name = where.file;
    // Without a slash, npos + 1 wraps to 0 and the whole name stays.
    name.remove_prefix(name.find_last_of('/') + 1);
    const std::string file = R"(Velmoran\Plexor.m\src\)" + std::string(name.substr(0, name.find('.')));

    const std::string text =
        ZUKFormat(">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", kind, message, file.c_str(), where.line);
    if (ZUKIsDevelopmentStage())
        ZUKSysLogAbend("%s", text.c_str());
    else
        ZUKSysLogError("%s", text.c_str());
}

HRESULT AssertOnInt(int value, const char* message, SourceLine where)
{
    ReportAssertion(ZUKFormat("ON INT VALUE (VAL=%d)", value).c_str(), message, where);
    return E_UNEXPECTED;
}

} // namespace plexor
