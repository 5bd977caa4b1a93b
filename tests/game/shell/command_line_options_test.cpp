// The game's command line: --help and --version answer and end with 0, an
// empty line starts the game, anything else is refused with status 2.
#include "game/shell/config/command_line_options.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The arguments exclude the program name. An empty expected text matches any output, because
// find("") returns 0.
struct CommandLineCase {
    std::vector<std::string> arguments;
    bool startGame;
    int exitStatus;
    const char* outputHas;
    const char* errorHas;
};

class CommandLineOptionsTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineOptionsTest, AnswersStartsOrRefuses) {
    const CommandLineCase& c = GetParam();
    std::ostringstream out;
    std::ostringstream err;
    const game::CommandLineVerdict verdict = game::readCommandLine(c.arguments, out, err);
    EXPECT_EQ(verdict.startGame, c.startGame);
    EXPECT_EQ(verdict.exitStatus, c.exitStatus);
    EXPECT_NE(out.str().find(c.outputHas), std::string::npos) << out.str();
    EXPECT_NE(err.str().find(c.errorHas), std::string::npos) << err.str();
    // A success writes nothing to the error stream, and a refusal writes nothing to the output
    // stream.
    if (c.exitStatus == 0) {
        EXPECT_TRUE(err.str().empty()) << err.str();
    } else {
        EXPECT_TRUE(out.str().empty()) << out.str();
    }
}

// Only the long forms are known, so "-h" is refused. Each valid option also fails when another
// argument follows it. The version line relies on PC_VERSION being a string literal so that the
// three literals join.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineOptionsTest,
    testing::Values(CommandLineCase{{}, true, 0, "", ""},
                    CommandLineCase{{"--help"}, false, 0, "usage: picture-cross [--help | --version]", ""},
                    CommandLineCase{{"--version"}, false, 0, "Picture Cross " PC_VERSION "\n", ""},
                    CommandLineCase{{"--fullscreen"}, false, 2, "", "unknown argument \"--fullscreen\""},
                    CommandLineCase{{"-h"}, false, 2, "", "unknown argument \"-h\""},
                    CommandLineCase{{"level.xml"}, false, 2, "", "try picture-cross --help"},
                    CommandLineCase{{""}, false, 2, "", "unknown argument \"\""},
                    CommandLineCase{{"--help", "--version"}, false, 2, "", "too many arguments"},
                    CommandLineCase{{"--version", "extra"}, false, 2, "", "too many arguments"}));

}  // namespace
