/*
 * Plays script statements in an application of its own and aborts the process when a check fails.
 * The count of live objects is taken before the application is made and compared after it is gone.
 * In between, each statement's output is drained, checked for non-finite numbers and returned,
 * while a refused statement is swallowed.
 */
#include "Session.h"

#include "system/standin/System.h"

#include <cstdio>
#include <cstdlib>

namespace plexor
{
namespace
{

[[noreturn]] void Fail(const char* fault, const std::string& detail)
{
    std::fprintf(stderr, "%s: %s\n", fault, detail.c_str());
    std::abort();
}

/// The first application makes the library's single instances, which stay.
std::size_t CountObjectsBetweenSessions()
{
    // Runs once per process; later sessions reuse the count.
    static const std::size_t count = []
    {
        SetLogSink(Log::Abend, nullptr);
        std::optional<Application>(std::in_place).reset();
        return CountLiveObjects();
    }();
    return count;
}

} // namespace

Session::Session() : _LiveObjects(CountObjectsBetweenSessions())
{
    // No file can be made in that folder, so a snapshot is drawn but not kept.
    _Player.emplace(_Application.emplace(), _Output, "/dev/null");
}

Session::~Session()
{
    // Finishing may print, so the output is drained and checked once more. The player refers to
    // the application and so goes first.
    _Player->Finish();
    TakeOutput();
    _Player.reset();
    _Application.reset();
    if (CountLiveObjects() != _LiveObjects)
        Fail("components leaked", std::to_string(CountLiveObjects() - _LiveObjects));
}

std::string Session::Play(const std::string& line)
{
    static const bool echo = std::getenv("PLEXOR_FUZZ_ECHO") != nullptr;
    if (echo)
        std::fprintf(stderr, "%s\n", line.c_str());
    try
    {
        _Player->Play(line);
    }
    catch (const ScriptError& error)
    {
        if (echo)
            std::fprintf(stderr, "# refused: %s\n", error.what());
    }
    return TakeOutput();
}

std::string Session::TakeOutput()
{
    std::string output = std::move(_Output).str();
    _Output.str({});
    std::istringstream words(output);
    for (std::string word; words >> word;)
    {
        // Whole words are compared, so a word such as "info" does not count as infinite.
        if (word == "nan" || word == "-nan" || word == "inf" || word == "-inf")
            Fail("not finite", output);
    }
    return output;
}

} // namespace plexor
