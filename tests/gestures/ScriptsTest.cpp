#include "CommandLine.h"
#include "support/Transcript.h"
#include "support/Workbench.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using namespace plexor;
using testing::IsEmpty;

namespace
{

const std::filesystem::path SourceFolder = PLEXOR_SOURCE_DIR;

/// Relative to the source folder.
std::vector<std::string> FindScripts()
{
    std::vector<std::string> scripts;
    for (const char* folder : {"tests/gestures", "examples"})
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder / folder))
        {
            if (entry.path().extension() == ".plx")
                scripts.push_back(entry.path().lexically_relative(SourceFolder).string());
        }
    }
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

/// "lines_tangent" for tests/gestures/lines/tangent.plx.
std::string NameOf(const testing::TestParamInfo<std::string>& script)
{
    constexpr std::string_view Lead = "tests/gestures/";
    std::string name = std::filesystem::path(script.param).replace_extension().string();
    name.erase(0, name.starts_with(Lead) ? Lead.size() : 0);
    std::replace_if(
        name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) == 0; }, '_');
    return name;
}

class Script : public testing::TestWithParam<std::string>, protected WorkbenchWatch
{
};

TEST_P(Script, Plays)
{
    const std::string path = (SourceFolder / GetParam()).string();
    std::istringstream input;
    std::ostringstream output;
    std::ostringstream errors;
    EXPECT_EQ(RunProgram({path, "--out", testing::TempDir()}, input, output, errors), 0);
    EXPECT_EQ(errors.str(), "");

    std::ostringstream script;
    script << std::ifstream(path).rdbuf();
    const Transcript transcript(output.str());
    EXPECT_THAT(transcript.CheckExpectations(script.str()), IsEmpty()) << path;
    EXPECT_THAT(transcript.CheckSketch(), IsEmpty()) << output.str();
}

INSTANTIATE_TEST_SUITE_P(Gestures, Script, testing::ValuesIn(FindScripts()), NameOf);

// Every script relies on the checker, so it must be able to fail.
TEST(Transcript, FindsWhatIsWrong)
{
    const Transcript transcript("at 1 2 on-curve:A internal\npoint P 0 1\nline A 0 0 10 1 start=P\n"
                                "constraint horizontal A\nconstraint on P h-axis\nconstraint on P v-axis\n");
    EXPECT_THAT(transcript.CheckSketch(), testing::SizeIs(3));

    EXPECT_THAT(transcript.CheckExpectations("click #= at 1 2.001 internal on-curve\n#= line * 0 0 start=*\n"
                                             "#= no circle\n#= constraints on horizontal on"),
                IsEmpty());
    for (const char* script : {"click #= at 1 2.1", "click #= at 1 2 internal", "click #= at 1 2 on-curve:B internal",
                               "click #= line A end=*", "click #= no point", "click #= constraints on horizontal",
                               "#= point P\nclick", "click\nclick"})
        EXPECT_THAT(transcript.CheckExpectations(script), testing::SizeIs(1)) << script;
}

} // namespace
