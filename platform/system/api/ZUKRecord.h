#pragma once

#include <ZUKBasics.h>

/// The record of a run that is being captured or replayed. It keeps the software levels that decisions depended
/// on, so that a newer program replays an older record as it was made.
class ZUK_EXPORT ZUKRecord
{
public:
    /// Null in a live run.
    static ZUKRecord* GetMain();

    virtual ~ZUKRecord() = default;

    virtual bool IsCapture() const = 0;
    virtual bool IsReplay() const = 0;
    virtual void SetSoftwareRecordLevel(const char* name, int level) = 0;
    /// Leaves `level` alone when the record has none of that name.
    virtual void GetSoftwareRecordLevel(const char* name, int& level) const = 0;
};
