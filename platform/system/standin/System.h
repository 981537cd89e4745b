/// The controls of the stand-in system, for the host and for tests.
#pragma once

#include <ZUKMetaClass.h>
#include <ZUKRecord.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plexor
{

enum class Log
{
    Abend,
    Error,
    Trace
};

using LogSink = std::function<void(std::string_view text)>;

/// Sends a log elsewhere (nowhere, with an empty sink) and answers the sink that it had. At the start the abend
/// log and the traces go to the standard error stream, and the error log nowhere.
ZUK_EXPORT LogSink SetLogSink(Log log, LogSink sink);

ZUK_EXPORT void SetDevelopmentStage(bool development);

/// Stops the clock at that time; with no value it runs again.
ZUK_EXPORT void SetClock(std::optional<double> seconds);

/// How many components and extensions exist.
ZUK_EXPORT std::size_t CountLiveObjects();

/// Every (class, interface) pair that is registered.
ZUK_EXPORT const std::vector<const ZUKFillDictionary*>& GetDictionaryEntries();

/// The main record for as long as it lives.
class ZUK_EXPORT Record final : public ZUKRecord
{
public:
    enum class Mode
    {
        Capture,
        Replay
    };

    explicit Record(Mode mode);
    ~Record() override;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    void SetMode(Mode mode) { _Mode = mode; }

    bool IsCapture() const override { return _Mode == Mode::Capture; }
    bool IsReplay() const override { return _Mode == Mode::Replay; }
    void SetSoftwareRecordLevel(const char* name, int level) override;
    void GetSoftwareRecordLevel(const char* name, int& level) const override;

private:
    Mode _Mode;
    std::map<std::string, int, std::less<>> _Levels;
};

} // namespace plexor
