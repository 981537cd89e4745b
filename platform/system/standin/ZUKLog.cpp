/*
 * Formats messages and hands them to one replaceable sink per log, and keeps the list of traces so
 * that they can be switched by name. The public printf-like functions all pass through Format, so
 * each message is cut at 1023 bytes. Sinks, traces and the development flag live in one immortal
 * object, which static traces can use at any point of the process's life.
 */
#include <ZUKLog.h>

#include "system/standin/Immortal.h"
#include "system/standin/System.h"

#include <ZUKEnvironment.h>
#include <ZUKString.h>

#include <array>
#include <cstdarg>
#include <cstdio>

using namespace plexor;

namespace
{

void WriteToStandardError(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
}

struct Logs
{
    // The enumerator is the index, so `sinks` must follow the order of Log: abend 0, error 1,
    // trace 2.
    LogSink& SinkOf(Log log) { return sinks.at(static_cast<std::size_t>(log)); }

    std::array<LogSink, 3> sinks{WriteToStandardError, nullptr, WriteToStandardError};
    std::vector<ZUKTrace*> traces;
    bool developmentStage = false;
};

__attribute__((format(printf, 1, 0))) std::string Format(const char* format, std::va_list arguments)
{
    char buffer[1024] = "";
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    return buffer;
}

__attribute__((format(printf, 2, 0))) void Write(Log log, const char* format, std::va_list arguments)
{
    // With an empty sink the text is not even formatted.
    if (const LogSink& sink = Immortal<Logs>().SinkOf(log))
        sink(Format(format, arguments));
}

} // namespace

LogSink plexor::SetLogSink(Log log, LogSink sink)
{
    return std::exchange(Immortal<Logs>().SinkOf(log), std::move(sink));
}

void plexor::SetDevelopmentStage(bool development)
{
    Immortal<Logs>().developmentStage = development;
}

bool ZUKIsDevelopmentStage()
{
    return Immortal<Logs>().developmentStage;
}

std::string ZUKFormat(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = Format(format, arguments);
    va_end(arguments);
    return text;
}

void ZUKSysLogAbend(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    Write(Log::Abend, format, arguments);
    va_end(arguments);
}

void ZUKSysLogError(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    Write(Log::Error, format, arguments);
    va_end(arguments);
}

ZUKTrace::ZUKTrace(const char* name, const char* title)
    : _Name(name), _Title(title), _Active(ZUKGetEnv(name) != nullptr)
{
    Immortal<Logs>().traces.push_back(this);
}

ZUKTrace::~ZUKTrace()
{
    std::erase(Immortal<Logs>().traces, this);
}

void ZUKTrace::Activate(std::string_view name, bool active)
{
    // Several traces may bear the same name, and all of them are switched.
    for (ZUKTrace* trace : Immortal<Logs>().traces)
    {
        if (name == trace->_Name)
            trace->_Active = active;
    }
}

void ZUKTrace::Print(const char* format, ...)
{
    // The title goes out once, before the first message. It is replaced by an empty one before the
    // nested call, which would otherwise recurse without end. Passing it through %s keeps any
    // percent sign in it literal.
    if (const char* title = std::exchange(_Title, ""); *title)
        Print("%s\n", title);

    std::va_list arguments;
    va_start(arguments, format);
    Write(Log::Trace, format, arguments);
    va_end(arguments);
}
