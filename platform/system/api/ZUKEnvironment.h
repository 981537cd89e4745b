/// What the process knows of its surroundings: environment variables and the time.
#pragma once

#include <ZUKBasics.h>

/// The variable's value, or null when it is not set.
ZUK_EXPORT const char* ZUKGetEnv(const char* name);

/// An environment variable that is read once, when this object is made, and is on when it is set to anything:
///
///     ZUKEnvSwitch xorVisu("SKETCHER_XOR_VISU"); // at file scope: read at load; as a local static: at first use
class ZUK_EXPORT ZUKEnvSwitch
{
public:
    explicit ZUKEnvSwitch(const char* name);
    ~ZUKEnvSwitch();
    ZUKEnvSwitch(const ZUKEnvSwitch&) = delete;
    ZUKEnvSwitch& operator=(const ZUKEnvSwitch&) = delete;

    /// Makes every switch read its variable again, as if the process had just started.
    static void ReadAll();

    explicit operator bool() const { return _On; }

private:
    const char* _Name;
    mutable bool _On;
};

/// Wall-clock time in seconds.
ZUK_EXPORT double ZUKGetTime();
