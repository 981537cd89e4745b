/// Reports of broken contracts. They only log, and answer `E_UNEXPECTED` for the caller to return:
///
///     if (!centre || !radius)
///         return AssertOnPointer("Entry pointer is null");
#pragma once

#include <ZUKBasics.h>

namespace plexor
{

/// Where a call stands in the sources, when it is a default argument.
struct SourceLine
{
    explicit SourceLine(const char* file = __builtin_FILE(), int line = __builtin_LINE()) : file(file), line(line) {}

    const char* file;
    int line;
};

/// Writes to the abend log in a development stage, else to the error log.
[[gnu::cold]] void ReportAssertion(const char* kind, const char* message, SourceLine where = SourceLine());

inline HRESULT AssertOnPointer(const char* message = "", SourceLine where = SourceLine())
{
    ReportAssertion("ON POINTER ", message, where);
    return E_UNEXPECTED;
}

/// For an interface that the object should have answered.
inline HRESULT AssertOnHandle(SourceLine where = SourceLine())
{
    return AssertOnPointer("NULL handler", where);
}

inline HRESULT AssertOnBool(const char* message = "", SourceLine where = SourceLine())
{
    ReportAssertion("BOOL IS FALSE", message, where);
    return E_UNEXPECTED;
}

[[gnu::cold]] HRESULT AssertOnInt(int value, const char* message = "", SourceLine where = SourceLine());

/// An assertion of no particular kind.
inline HRESULT AssertFailed(const char* message, SourceLine where = SourceLine())
{
    ReportAssertion("", message, where);
    return E_UNEXPECTED;
}

} // namespace plexor
