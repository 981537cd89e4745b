/// Small tools for any test: reading the logs, setting environment switches, comparing positions, finding leaks.
#pragma once

#include "system/standin/System.h"

#include <ZUKEnvironment.h>
#include <ZUKLog.h>
#include <ZUKMathVector.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace plexor
{

/// Collects what a log receives while this lives.
class CapturedLog
{
public:
    explicit CapturedLog(Log log)
        : _Log(log), _Previous(SetLogSink(log, [this](std::string_view text) { _Text += text; }))
    {
    }
    ~CapturedLog() { SetLogSink(_Log, _Previous); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const std::string& Text() const { return _Text; }
    bool Contains(std::string_view part) const { return _Text.find(part) != std::string::npos; }

private:
    Log _Log;
    std::string _Text;
    LogSink _Previous;
};

/// Activates a trace and collects it while this lives.
class CapturedTrace : public CapturedLog
{
public:
    explicit CapturedTrace(const char* name) : CapturedLog(Log::Trace), _Name(name) { ZUKTrace::Activate(name, true); }
    ~CapturedTrace() { ZUKTrace::Activate(_Name, false); }

private:
    const char* _Name;
};

/// Turns an environment switch on while this lives.
class ScopedSwitch
{
public:
    explicit ScopedSwitch(const char* name) : _Name(name)
    {
        setenv(name, "1", 1);
        ZUKEnvSwitch::ReadAll();
    }
    ~ScopedSwitch()
    {
        unsetenv(_Name);
        ZUKEnvSwitch::ReadAll();
    }
    ScopedSwitch(const ScopedSwitch&) = delete;
    ScopedSwitch& operator=(const ScopedSwitch&) = delete;

private:
    const char* _Name;
};

/// Fails the test when components made during its life outlive it.
class LeakCheck
{
public:
    LeakCheck() = default;
    ~LeakCheck() { EXPECT_EQ(CountLiveObjects(), _Before) << "components leaked"; }
    LeakCheck(const LeakCheck&) = delete;
    LeakCheck& operator=(const LeakCheck&) = delete;

private:
    std::size_t _Before = CountLiveObjects();
};

template <class T>
std::ostream& operator<<(std::ostream& stream, const BasicVec2<T>& v)
{
    return stream << '(' << v.x() << ", " << v.y() << ')';
}

/// `EXPECT_TRUE(IsNear(position, {10, 20}))`
testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, double tolerance = 1e-9);

} // namespace plexor
