#pragma once

#include "Application.h"
#include "ElementNames.h"
#include "Statement.h"

#include <functional>
#include <iosfwd>

namespace plexor
{

/// Plays the statements of a script on an application, and prints what the assistant did.
class ScriptPlayer
{
public:
    /// Snapshots go to `outputFolder`. The application and the stream must outlive the player.
    ScriptPlayer(Application& application, std::ostream& output, std::string outputFolder = ".");

    /// Plays one line. A bad statement changes nothing and throws ScriptError.
    void Play(std::string_view line);
    /// Interrupts the running command and prints the sketch.
    void Finish();

    // The rest serves the statements.

    Application& GetApplication() const { return _Application; }
    ElementNames& GetNames() { return _Names; }
    std::ostream& GetOutput() const { return _Output; }
    const std::string& GetOutputFolder() const { return _OutputFolder; }

    /// Makes a gesture and prints its `at` line: the valuation that it caused, else the one that stands.
    void Report(const std::function<void()>& gesture);

private:
    Application& _Application;
    std::ostream& _Output;
    std::string _OutputFolder;
    ElementNames _Names;
};

} // namespace plexor
