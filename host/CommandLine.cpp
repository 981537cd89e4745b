/*
 * Turns the arguments into options, then prints help or the version, or plays a script line by
 * line. The script comes from a file or from standard input, and both go through the same loop
 * with a fresh application. Complaints go to the error stream and results to the output stream,
 * and the exit status tells a bad statement from a bad call.
 */
#include "CommandLine.h"

#include "ScriptPlayer.h"
#include "system/standin/System.h"

#include <fstream>

namespace plexor
{

namespace
{

enum ExitStatus
{
    Success = 0,
    BadStatement = 1,
    BadUsage = 2
};

constexpr const char* Usage = "usage: plexor SCRIPT [--out DIR] [--keep-going] [--verbose]\n"
                              "       plexor --help | --version\n";

constexpr const char* Help = R"(
Plays a script of pointer gestures, and prints what the assistant did and the sketch that results.

  SCRIPT        one statement a line; - is standard input, answered line by line
  --out DIR     where snapshots are written (default: the current folder)
  --keep-going  skip a bad statement instead of stopping there
  --verbose     also write failed assertions to standard error

The scene, in millimetres and degrees:
  view X Y WIDTH          set grid SPACING GRADUATIONS          set KEY on|off
  point N X Y             line N X1 Y1 X2 Y2                    circle N X Y R
  arc N X Y R FROM TO     ellipse N X Y R1 R2 ANGLE             spline N X Y X Y ...

Gestures:
  draw TOOL [diameter]    move X Y [lock] [free]                click X Y [lock] [free]
  type FIELD VALUE        panel                                 menu X Y, choose PATH
  drag N X Y [fixed-radius], drop                               cancel
  snapshot NAME
)";

struct Options
{
    // Still empty after reading only when help or the version was asked for.
    std::optional<std::string> script;
    std::string outputFolder = ".";
    bool keepGoing = false;
    bool verbose = false;
    bool help = false;
    bool version = false;
};

/// Nothing, after a complaint, when the arguments make no sense.
std::optional<Options> ReadOptions(const std::vector<std::string>& arguments, std::ostream& errors)
{
    const auto refuse = [&errors](const std::string& why)
    {
        errors << "plexor: " << why << '\n' << Usage;
        return std::nullopt;
    };

    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument)
    {
        if (*argument == "--help")
            options.help = true;
        else if (*argument == "--version")
            options.version = true;
        else if (*argument == "--keep-going")
            options.keepGoing = true;
        else if (*argument == "--verbose")
            options.verbose = true;
        else if (*argument == "--out")
        {
            // Steps on to the folder, and refuses before reading it if there is none; the loop's
            // own increment then moves past it.
            if (++argument == arguments.end())
                return refuse("--out needs a folder");
            options.outputFolder = *argument;
        }
        else if (options.script || (argument->starts_with('-') && *argument != "-"))
            return refuse("unexpected " + Quoted(*argument));
        else
            options.script = *argument;
    }
    if (!options.script && !options.help && !options.version)
        return refuse("no script given");
    return options;
}

/// Sends one of the platform's logs to a stream, or nowhere, for as long as it lives.
class RoutedLog
{
public:
    RoutedLog(Log log, std::ostream* stream)
        : _Log(log),
          _Previous(SetLogSink(log, stream ? [stream](std::string_view text) { *stream << text; } : LogSink()))
    {
    }
    ~RoutedLog() { SetLogSink(_Log, _Previous); }
    RoutedLog(const RoutedLog&) = delete;
    RoutedLog& operator=(const RoutedLog&) = delete;

private:
    Log _Log;
    LogSink _Previous;
};

ExitStatus PlayScript(std::istream& script, const Options& options, std::ostream& output, std::ostream& errors)
{
    // Both are declared before the application and so outlive it: messages written while it is
    // being destroyed are still routed.
    const RoutedLog abendLog(Log::Abend, &errors);
    const RoutedLog errorLog(Log::Error, options.verbose ? &errors : nullptr);
    Application application;
    ScriptPlayer player(application, output, options.outputFolder);

    ExitStatus status = Success;
    std::string line;
    // The status is tested before reading, so after a bad statement no further line is taken
    // unless the options say to keep going. Later good lines do not clear the status.
    for (long number = 1; (status == Success || options.keepGoing) && std::getline(script, line); ++number)
    {
        try
        {
            player.Play(line);
        }
        catch (const ScriptError& error)
        {
            // Lines are counted from 1, and blank ones count too, so the number matches what an
            // editor shows.
            errors << *options.script << ':' << number << ": " << error.what() << '\n';
            status = BadStatement;
        }
        // Whoever is typing or piping statements sees each answer before sending the next.
        if (*options.script == "-")
            output.flush();
    }
    // Reached after an early stop as well, so the player is finished in either case.
    player.Finish();
    return status;
}

} // namespace

int RunProgram(const std::vector<std::string>& arguments, std::istream& input, std::ostream& output,
               std::ostream& errors)
{
    const std::optional<Options> options = ReadOptions(arguments, errors);
    if (!options)
        return BadUsage;

    // Help wins over the version, and both win over a script, which is then not even opened.
    if (options->help)
        output << Usage << Help;
    else if (options->version)
        output << "plexor " PLEXOR_VERSION "\n";
    else if (*options->script == "-")
        return PlayScript(input, *options, output, errors);
    else
    {
        std::ifstream file(*options->script);
        file.peek(); // a folder opens, and fails only when it is read
        // An empty file passes, since reaching the end does not count as failure here; it plays no
        // statements and ends in success.
        if (file.fail())
        {
            errors << "plexor: cannot read " << *options->script << '\n';
            return BadUsage;
        }
        return PlayScript(file, *options, output, errors);
    }
    return Success;
}

} // namespace plexor
