/*
 * Reads environment variables and tells the time, which SetClock can freeze. A switch is on when
 * its variable exists, even if that is empty, and joins a process-wide list so that ReadAll can
 * refresh it.
 */
#include <ZUKEnvironment.h>

#include "system/standin/Immortal.h"
#include "system/standin/System.h"

#include <chrono>
#include <cstdlib>

using namespace plexor;

namespace
{

struct Switches : std::vector<const ZUKEnvSwitch*>
{
};

std::optional<double> stoppedClock;

} // namespace

const char* ZUKGetEnv(const char* name)
{
    return std::getenv(name);
}

ZUKEnvSwitch::ZUKEnvSwitch(const char* name) : _Name(name), _On(ZUKGetEnv(name) != nullptr)
{
    Immortal<Switches>().push_back(this);
}

ZUKEnvSwitch::~ZUKEnvSwitch()
{
    std::erase(Immortal<Switches>(), this);
}

void ZUKEnvSwitch::ReadAll()
{
    for (const ZUKEnvSwitch* each : Immortal<Switches>())
        each->_On = ZUKGetEnv(each->_Name) != nullptr;
}

// Seconds since the epoch, with their fraction, unless SetClock has fixed a value.
double ZUKGetTime()
{
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    return stoppedClock.value_or(now.count());
}

void plexor::SetClock(std::optional<double> seconds)
{
    stoppedClock = seconds;
}
