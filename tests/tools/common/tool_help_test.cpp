// Every tool's --help against its flags: each flag is listed in the help, and
// the tool takes it (a flag the help names but the reader does not know, or
// the other way round, is a fault a user meets first).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <sys/wait.h>

namespace tool::testing {
namespace {

struct ToolFlags {
    const char* name;
    const char* program;
    std::vector<std::string> flags;  // "--size W H": the flag and its value names
};

struct Ran {
    int status = -1;
    std::string output;  // stdout and stderr together
};

Ran runProgram(const std::string& commandLine) {
    Ran ran;
    FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        return ran;
    }
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        ran.output += buffer;
    }
    const int status = pclose(pipe);
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

std::string flagName(const std::string& flag) {
    return flag.substr(0, flag.find(' '));
}

// The flag with a "1" for each of its values, then one no tool knows, so
// that nothing runs: the reader must stop at the unknown one, not at the flag.
std::string flagProbe(const ToolFlags& tool, const std::string& flag) {
    std::string line = std::string("'") + tool.program + "' " + flagName(flag);
    for (std::size_t gap = flag.find(' '); gap != std::string::npos; gap = flag.find(' ', gap + 1)) {
        line += " 1";
    }
    return line + " --no-tool-takes-this";
}

class ToolHelpTest : public ::testing::TestWithParam<ToolFlags> {};

TEST_P(ToolHelpTest, HelpListsEveryFlagAndTheToolTakesIt) {
    const ToolFlags& tool = GetParam();
    const Ran help = runProgram(std::string("'") + tool.program + "' --help");
    ASSERT_EQ(help.status, 0) << help.output;
    EXPECT_NE(help.output.find("usage: "), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("Exit status: 0 done, 1 failed, 2 wrong usage"), std::string::npos) << help.output;
    for (const std::string& flag : tool.flags) {
        EXPECT_NE(help.output.find("  " + flag), std::string::npos) << flag << " is not in the help\n" << help.output;
        const Ran probe = runProgram(flagProbe(tool, flag));
        EXPECT_EQ(probe.status, 2) << flag << "\n" << probe.output;
        EXPECT_EQ(probe.output.find("unknown option " + flagName(flag) + "\n"), std::string::npos) << probe.output;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ToolHelpTest,
    ::testing::Values(
        ToolFlags{
            "bake", PC_TOOL_BAKE, {"--assets DIR", "--out RESOURCES", "--password P", "--cache DIR", "--stamp FILE"}},
        ToolFlags{"pack", PC_TOOL_PACK, {"--password P"}},
        ToolFlags{"play", PC_TOOL_PLAY, {"--resources DIR", "--wav FILE", "--seconds S"}},
        ToolFlags{"save", PC_TOOL_SAVE, {"--version N", "--inapp"}},
        ToolFlags{"level", PC_TOOL_LEVEL, {"--out PATH", "--cell N", "--json", "--title T", "--seconds S"}},
        ToolFlags{"replay", PC_TOOL_REPLAY, {"--gl", "--user DIR", "--resources DIR", "--shots DIR"}},
        ToolFlags{
            "view",
            PC_TOOL_VIEW,
            {"--sprite NAME", "--frame N", "--nine-slice NAME", "--size W H", "--text TEXT", "--font NAME", "--align N",
             "--particles NAME", "--seconds S", "--window NAME", "--type TEXT", "--progress F", "--check-textures",
             "--level NAME", "--open R,C,R,C[,T]", "--out FILE.png", "--resources DIR", "--password TEXT"}}),
    [](const ::testing::TestParamInfo<ToolFlags>& tool) { return std::string(tool.param.name); });

}  // namespace
}  // namespace tool::testing
