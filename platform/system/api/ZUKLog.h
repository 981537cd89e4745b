/// The application's two logs and its named traces. All formatting is `printf`'s, cut at 1023 bytes.
#pragma once

#include <ZUKBasics.h>

/// The abend log is for what somebody must see.
ZUK_EXPORT void ZUKSysLogAbend(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// The error log is for what a developer may want to see.
ZUK_EXPORT void ZUKSysLogError(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// In a development stage, failed assertions are meant to be noticed.
ZUK_EXPORT bool ZUKIsDevelopmentStage();

/// A static object that writes to the standard error stream once it is activated by name from outside: by an
/// environment variable of that name. Several traces may share a name.
class ZUK_EXPORT ZUKTrace
{
public:
    explicit ZUKTrace(const char* name, const char* title = "");
    ~ZUKTrace();
    ZUKTrace(const ZUKTrace&) = delete;
    ZUKTrace& operator=(const ZUKTrace&) = delete;

    static void Activate(std::string_view name, bool active);

    bool IsActive() const { return _Active; }
    void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    const char* _Name;
    const char* _Title; ///< written before the first line
    bool _Active;
};

/// Writes to a trace. While that is inactive, the arguments are not even evaluated.
#define ZUK_TRACE(trace, ...) ((trace).IsActive() ? (trace).Print(__VA_ARGS__) : void())
