/*
 * Stores a named level in the main record while capturing and reads it back while replaying;
 * otherwise `value` passes through unchanged.
 */
#include "geometry/ZUKSktRecordReplayLevel.h"

#include <ZUKRecord.h>

int ZUKSktRecordReplayLevel(const char* name, int value)
{
    ZUKRecord* const record = ZUKRecord::GetMain();
    if (!record)
        return value;
    if (record->IsCapture())
        record->SetSoftwareRecordLevel(name, value);
    if (!record->IsReplay())
        return value;

    int recorded = 0;
    record->GetSoftwareRecordLevel(name, recorded);
    return recorded;
}
