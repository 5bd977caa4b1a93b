// The tools' shared plumbing: the flag table read against command lines, the
// help text written from the same table, and the frame around main that turns
// signals and exceptions into exit statuses.
#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/common/argument_reader.h"
#include "tools/common/exit_status.h"
#include "tools/common/tool_main.h"

namespace tool::testing {
namespace {

// Tests ArgumentReader, outcomeStatus and runTool from the tools' shared code. makeReader builds a
// reader whose three flag handlers write into a Read, and readLine turns a word list into argv and
// reads it. Each case therefore sees the outcome, the positionals and any stored values together.
// The parameterised cases cover flag order, help, unknown and missing flags, a refused value and a
// two-value flag. runTool is checked for turning an exception into kExitFailed with a message on
// stderr, for passing a returned status through, and for exiting with 128 plus the signal number.
struct Read {
    ReadOutcome outcome;
    std::vector<std::string> positional;
    std::string password;
    std::string size;
    bool quiet = false;
};

ArgumentReader makeReader(Read& into) {
    // The program name comes first and the usage text second. The last item extends the
    // exit-status list in the help, which HelpListsEveryFlagAndTheStatuses finds as "3 odd".
    return ArgumentReader({"picture-cross-test", "IN OUT [--password P] [--quiet]", "Tests the reader.\n", "3 odd"},
                          {{"--password", "P", "the archive password",
                            [&into](std::string_view value, std::string& error) {
                                // An empty value sets the message and returns false, which is what
                                // turns "--password" followed by an empty word into WrongUsage.
                                error = value.empty() ? "the password is empty" : "";
                                into.password = value;
                                return !value.empty();
                            }},
                           {"--quiet", "", "prints nothing\nnot even warnings",
                            [&into](std::string_view, std::string&) {
                                into.quiet = true;
                                return true;
                            }},
                           {"--size", "W H", "two values", [&into](std::string_view value, std::string&) {
                                into.size = value;
                                return true;
                            }}});
}

// words is taken by value so that argv can point into its strings during the read; the first word
// stands as the program name.
Read readLine(std::vector<std::string> words) {
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    Read result;
    // The handlers capture result by reference, so the reader must not outlive result; here the
    // reader lasts only for this expression.
    result.outcome = makeReader(result).read(static_cast<int>(argv.size()), argv.data(), result.positional);
    return result;
}

struct LineCase {
    const char* name;
    std::vector<std::string> words;
    ReadOutcome outcome;
    std::vector<std::string> positional;
};

class ArgumentReaderTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ArgumentReaderTest, ReadsTheLineAgainstTheTable) {
    const Read read = readLine(GetParam().words);
    EXPECT_EQ(read.outcome, GetParam().outcome);
    // Positionals are compared only for Run; the cases list none for the other outcomes.
    if (read.outcome == ReadOutcome::Run) {
        EXPECT_EQ(read.positional, GetParam().positional);
    }
}

// In "flag_before_help_is_still_read", an unknown flag ahead of "--help" gives WrongUsage, not
// HelpShown, so words are taken in order.
INSTANTIATE_TEST_SUITE_P(
    Lines, ArgumentReaderTest,
    ::testing::Values(LineCase{"flags_between_positionals",
                               {"t", "in", "--password", "pw", "out", "--quiet"},
                               ReadOutcome::Run,
                               {"in", "out"}},
                      LineCase{"dash_alone_is_positional", {"t", "-"}, ReadOutcome::Run, {"-"}},
                      LineCase{
                          "flag_before_help_is_still_read", {"t", "--bogus", "--help"}, ReadOutcome::WrongUsage, {}},
                      LineCase{"short_help", {"t", "-h"}, ReadOutcome::HelpShown, {}},
                      LineCase{"unknown_flag", {"t", "--bogus"}, ReadOutcome::WrongUsage, {}},
                      LineCase{"missing_value", {"t", "in", "--password"}, ReadOutcome::WrongUsage, {}},
                      LineCase{"refused_value", {"t", "--password", ""}, ReadOutcome::WrongUsage, {}},
                      LineCase{"two_values", {"t", "--size", "3", "4", "in"}, ReadOutcome::Run, {"in"}},
                      LineCase{"second_value_missing", {"t", "--size", "3"}, ReadOutcome::WrongUsage, {}}),
    [](const ::testing::TestParamInfo<LineCase>& line) { return line.param.name; });

TEST(ArgumentReader, AFlagWithTwoValuesGetsBothJoined) {
    EXPECT_EQ(readLine({"t", "--size", "3", "4"}).size, "3 4");
}

TEST(ArgumentReader, HelpListsEveryFlagAndTheStatuses) {
    Read into;
    const std::string help = makeReader(into).helpText();
    for (const char* part : {"usage: picture-cross-test IN OUT", "--password P", "--quiet", "--size W H",
                             "not even warnings", "--help", "0 done, 1 failed, 2 wrong usage, 3 odd"}) {
        EXPECT_NE(help.find(part), std::string::npos) << part << "\n" << help;
    }
    EXPECT_EQ(outcomeStatus(ReadOutcome::HelpShown), kExitDone);
    EXPECT_EQ(outcomeStatus(ReadOutcome::WrongUsage), kExitUsage);
    // Run carries no status of its own; the test only requires a negative value.
    EXPECT_LT(outcomeStatus(ReadOutcome::Run), 0);
}

TEST(RunTool, AnExceptionBecomesAFailureWithAMessage) {
    ::testing::internal::CaptureStderr();
    // The lambda names int as its return type because its body only throws.
    EXPECT_EQ(runTool("t", []() -> int { throw std::runtime_error("filesystem error: is a directory"); }), kExitFailed);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("t: stopped by an internal error: filesystem error"),
              std::string::npos);
    // A status the tool returns passes through unchanged.
    EXPECT_EQ(runTool("t", [] { return kExitFirstOwn; }), kExitFirstOwn);
}

TEST(RunTool, TerminationSignalsStopTheToolAtOnce) {
    for (const int signalNumber : {SIGINT, SIGTERM}) {
        // EXPECT_EXIT runs the body in a child process, so the raised signal ends only that child.
        // The expected code is 128 plus the signal number, e.g. 130 for SIGINT, and stderr must
        // contain "stopped by a signal".
        EXPECT_EXIT(runTool("t",
                            [signalNumber] {
                                std::raise(signalNumber);
                                pause();  // a tool that would otherwise wait forever
                                return kExitDone;
                            }),
                    ::testing::ExitedWithCode(128 + signalNumber), "stopped by a signal")
            << signalNumber;
    }
}

}  // namespace
}  // namespace tool::testing
