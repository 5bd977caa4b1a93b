// The process's log as start-up wires it: every report reaches it, those made
// before it opened included, and so does the reason a start failed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/runtime/hooks.h"
#include "engine/runtime/log_file_sink.h"
#include "tests/engine/runtime/engine_fixture.h"
#include "tests/support/temporary_folder.h"

namespace TAV::testing {
namespace {

namespace fs = std::filesystem;

// Each test gets the engine from EngineFixture and its own temporary folder. TearDown closes the
// process log, so a test that stops at a failed assertion still does not leave the log open for
// the next one.
class ProcessLogTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Reports of earlier tests in this process wait for a log too; a
        // scratch log takes them, so each test sees only its own.
        openProcessLog((folder_.path() / "scratch.log").string());
        // Closing the scratch log right away means the test's own log, opened later at logPath,
        // holds none of the reports that were waiting from earlier tests.
        closeProcessLog();
    }

    void TearDown() override {
        // The log is closed before the engine fixture's teardown runs, whether or not the test
        // body closed it itself.
        closeProcessLog();
        EngineFixture::TearDown();
    }

    // The "user" subfolder is not created by the test, so opening the log here also has to make
    // the folder.
    fs::path logPath() const { return folder_.path() / "user" / "picture-cross.log"; }

    // Reads the file in binary so line endings are compared exactly as written. If the file cannot
    // be opened, nothing is streamed and the result is an empty string.
    std::string logText() const {
        std::ifstream in(logPath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TemporaryFolder folder_{"process_log_test"};
};

TEST_F(ProcessLogTest, EveryReportReachesTheLogInOrderThoseBeforeItOpenedFirst) {
    ASSERT_EQ(startEngine(), 1);
    reportError("Test: before the log opened");
    // Assigning lastError directly skips reportError, yet the test expects this text to be logged
    // too, between the two reported messages.
    lastError = "Test: written straight, without onError";
    ASSERT_TRUE(openProcessLog(logPath().string()));
    EXPECT_TRUE(processLogIsOpen());
    reportError("Test: after\nwith a second line");
    lastError.clear();
    closeProcessLog();

    const std::string text = logText();
    // Each search includes the blank after the stamp and the closing newline, so only a whole
    // message matches and not part of a longer one.
    const std::size_t before = text.find(" Test: before the log opened\n");
    const std::size_t straight = text.find(" Test: written straight, without onError\n");
    // The embedded newline is expected as the two characters backslash and n, which keeps the
    // report on a single line.
    const std::size_t after = text.find(" Test: after\\nwith a second line\n");
    ASSERT_NE(before, std::string::npos) << text;
    ASSERT_NE(straight, std::string::npos) << text;
    ASSERT_NE(after, std::string::npos) << text;
    EXPECT_LT(before, straight);
    EXPECT_LT(straight, after);
    EXPECT_EQ(text.find("Z \n"), std::string::npos) << "clearing lastError is no message";
}

TEST_F(ProcessLogTest, AStartThatFailsIsLoggedWithItsReason) {
    ASSERT_TRUE(openProcessLog(logPath().string()));
    // onStart reports an error and returns -7. startEngine must pass -7 through and give the last
    // reported error as the reason for the failure.
    onStart->function = [](void*) {
        reportError("Test: the data is missing");
        return -7;
    };
    ::testing::internal::CaptureStderr();
    // stderr is captured because the same reason is expected both on stderr and in the log.
    EXPECT_EQ(startEngine(), -7);
    const std::string said = ::testing::internal::GetCapturedStderr();

    const std::string reason = "Start-up: the game did not start (result -7): Test: the data is missing";
    EXPECT_NE(said.find(reason), std::string::npos) << said;
    EXPECT_NE(logText().find(" " + reason + "\n"), std::string::npos) << logText();
}

TEST_F(ProcessLogTest, StartUpMessageBoxesAreLoggedToo) {
    ASSERT_TRUE(openProcessLog(logPath().string()));
    // With no descriptor, start-up fails and shows exactly one message box. The box's caption
    // contains one backslash, which the log must write doubled; in the C++ literal, that is four
    // backslashes.
    tcGAME = nullptr;
    EXPECT_LT(startEngine(), 0);
    ASSERT_EQ(platform_->messageBoxes().size(), 1u);
    const std::string logged = " Start-up: SERVICE\\\\TC_GAME_SERVICE_ONE: " + platform_->messageBoxes()[0].text;
    EXPECT_NE(logText().find(logged + "\n"), std::string::npos) << "the backslash escaped: " << logText();
}

}  // namespace
}  // namespace TAV::testing
