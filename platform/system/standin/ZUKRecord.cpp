/*
 * Stores software levels by name and publishes the latest Record built as the main one.
 */
#include <ZUKRecord.h>

#include "system/standin/System.h"

using namespace plexor;

namespace
{
ZUKRecord* mainRecord = nullptr;
}

ZUKRecord* ZUKRecord::GetMain()
{
    return mainRecord;
}

Record::Record(Mode mode) : _Mode(mode)
{
    mainRecord = this;
}

Record::~Record()
{
    // A record built later may have taken the place, and must keep it.
    if (mainRecord == this)
        mainRecord = nullptr;
}

void Record::SetSoftwareRecordLevel(const char* name, int level)
{
    _Levels[name] = level;
}

void Record::GetSoftwareRecordLevel(const char* name, int& level) const
{
    if (const auto found = _Levels.find(name); found != _Levels.end())
        level = found->second;
}
