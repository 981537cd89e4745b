#pragma once

#include <ZUKString.h>

#include <functional>

/// Starts a command by name. It is in the application's list of headers for as long as it lives.
class ZUK_EXPORT ZUKCommandHeader
{
public:
    using Starter = std::function<void(IUnknown* argument)>;

    ZUKCommandHeader(ZUKString name, Starter starter);
    ~ZUKCommandHeader();
    ZUKCommandHeader(const ZUKCommandHeader&) = delete;
    ZUKCommandHeader& operator=(const ZUKCommandHeader&) = delete;

    /// Null when the list has no header of that name.
    static ZUKCommandHeader* Find(std::string_view name);

    /// Held until it is replaced; may be null.
    void SetArgument(IUnknown* argument) { _Argument = argument; }
    void StartCommand() { _Starter(_Argument); }

private:
    ZUKString _Name;
    Starter _Starter;
    ZUKBaseUnknown_var _Argument;
};
