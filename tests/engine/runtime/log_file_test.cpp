// The rotating log: one escaped line per message, a size that stays bounded
// while the newest lines are kept, whole lines from two threads at once, and
// a log that cannot be written said once and then quiet, and nothing but the
// user's own regular file taken as the log.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/runtime/log_file.h"
#include "tests/support/temporary_folder.h"

namespace TAV::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// This is far more than any line in the table needs, so the cases that use it are never cut.
constexpr std::size_t kRoomy = 1 << 20;

// 2026-12-13 07:03:07.123 UTC.
const LogClock::time_point kSomeTime =
    sys_days{year{2026} / December / 13} + hours{7} + minutes{3} + seconds{7} + milliseconds{123};

// Splits on newlines without keeping them, so a final newline adds no empty last line. A file that
// cannot be opened gives an empty vector.
std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The message part of a line (after the time stamp and its blank).
std::string messageOf(const std::string& line) {
    // The stamp itself contains no blank, so the first blank always ends the stamp even when the
    // message contains blanks.
    const std::size_t blank = line.find(' ');
    return blank == std::string::npos ? std::string() : line.substr(blank + 1);
}

// maxLineSize is the budget for the whole line: stamp, blank, message and newline together.
struct FormatCase {
    const char* name;
    std::string message;
    std::size_t maxLineSize;
    std::string expectedMessage;
};

TEST(LogLine, IsOneStampedLineWithEscapesAndCutsOnlyBetweenWholePieces) {
    const std::string stamp = "2026-12-13T07:03:07.123Z ";
    // The stamp and its blank are 25 characters and the newline adds 1, so frame is 26. A budget
    // of frame + 5 therefore leaves exactly five bytes for the message.
    const std::size_t frame = stamp.size() + 1;
    // "no half escape": abcd uses 4 of the 5 bytes, and the escaped newline needs 2 more, so it is
    // dropped whole. "no half character": the two-byte é would need 5 bytes but only 4 are free,
    // so the line ends at abc. "no room": a budget of 3, smaller than the frame, still gives the
    // stamp and newline with an empty message, so the frame itself is never cut.
    const std::vector<FormatCase> cases = {
        {"plain", "Sound: the file \"a.ogg\" is missing", kRoomy, "Sound: the file \"a.ogg\" is missing"},
        {"line breaks", "first\nsecond\r\nthird", kRoomy, "first\\nsecond\\r\\nthird"},
        {"backslash", "Level: C:\\n is no folder", kRoomy, "Level: C:\\\\n is no folder"},
        {"empty", "", kRoomy, ""},
        {"cut to fit", "abcdefgh", frame + 5, "abcde"},
        {"no half escape", "abcd\nef", frame + 5, "abcd"},
        {"no half character", "abc\xC3\xA9xyz", frame + 4, "abc"},
        {"whole character", "abc\xC3\xA9xyz", frame + 5, "abc\xC3\xA9"},
        {"no room", "abc", 3, ""},
    };
    for (const FormatCase& test : cases) {
        EXPECT_EQ(formatLogLine(test.message, kSomeTime, test.maxLineSize), stamp + test.expectedMessage + "\n")
            << test.name;
    }
}

// The "game" subfolder does not exist when a test starts, so each test's first open has to create
// it.
class LogFileTest : public ::testing::Test {
protected:
    fs::path logPath() const { return folder_.path() / "game" / "picture-cross.log"; }

    TemporaryFolder folder_{"log_file_test"};
};

TEST_F(LogFileTest, OpensInAFolderItMakesAndAppendsStampedLines) {
    ASSERT_TRUE(fs::is_directory(folder_.path()));
    {
        // The scope makes the destructor close the file before the second LogFile opens the same
        // path.
        LogFile log(logPath().string());
        ASSERT_TRUE(log.open()) << "the missing folder is made";
        log.write("Repository: first");
    }
    LogFile again(logPath().string());
    ASSERT_TRUE(again.open());
    again.write("Render: second");

    const std::vector<std::string> lines = linesOf(logPath());
    ASSERT_EQ(lines.size(), 2u) << "a reopened log appends";
    // The pattern requires a date, a T, a time with milliseconds, a Z, one blank and a message
    // that is not empty.
    const std::regex stamped(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z .+)");
    EXPECT_TRUE(std::regex_match(lines[0], stamped)) << lines[0];
    EXPECT_EQ(messageOf(lines[0]), "Repository: first");
    EXPECT_EQ(messageOf(lines[1]), "Render: second");
    // No group or other permission bit may be set on the new file.
    EXPECT_EQ(fs::status(logPath()).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
        << "the log is its owner's only";
}

TEST_F(LogFileTest, RotationKeepsTheSizeBoundedAndTheNewestLines) {
    constexpr std::size_t kLimit = 1000;
    // Each line takes 41 to 43 bytes (stamp, "Test: message ", 1 to 3 digits, newline). So 300
    // lines come to about 12.7 KB, more than twelve times the limit.
    constexpr int kMessages = 300;  // several rotations' worth
    LogFile log(logPath().string(), kLimit);
    ASSERT_TRUE(log.open());
    for (int index = 0; index < kMessages; ++index) {
        log.write("Test: message " + std::to_string(index));
        // The size is checked after every write, not only at the end, so no single write may leave
        // the file over the limit.
        ASSERT_LE(fs::file_size(logPath()), kLimit) << "after message " << index;
    }
    const fs::path previous = log.previousPath();
    ASSERT_EQ(previous, logPath().string() + ".1");
    ASSERT_TRUE(fs::exists(previous));
    EXPECT_LE(fs::file_size(previous), kLimit);
    // If the two files together are over the limit, rotating moved the old content aside rather
    // than throwing it away.
    EXPECT_GT(fs::file_size(previous) + fs::file_size(logPath()), kLimit) << "a rotation keeps the previous lines";

    // Together the two files hold an unbroken run of the newest messages.
    std::vector<std::string> kept = linesOf(previous);
    for (const std::string& line : linesOf(logPath())) {
        kept.push_back(line);
    }
    // The kept lines should end at message 299 without gaps. So the first kept index is 300 minus
    // their count; for example, 40 kept lines start at message 260.
    const int first = kMessages - static_cast<int>(kept.size());
    ASSERT_GT(first, 0) << "older messages were given up";
    for (std::size_t index = 0; index < kept.size(); ++index) {
        EXPECT_EQ(messageOf(kept[index]), "Test: message " + std::to_string(first + static_cast<int>(index)));
    }
}

TEST_F(LogFileTest, AMessageLongerThanTheLimitIsCutToOneLine) {
    constexpr std::size_t kLimit = 200;
    LogFile log(logPath().string(), kLimit);
    ASSERT_TRUE(log.open());
    log.write("Test: before");
    log.write(std::string(5 * kLimit, 'x'));
    // The file is exactly 200 bytes: the earlier line was rotated out to make room, and the long
    // line was cut to fill the whole limit.
    EXPECT_EQ(fs::file_size(logPath()), kLimit) << "the long line alone fills the fresh file";
    ASSERT_EQ(linesOf(logPath()).size(), 1u);
    // The message written before the long line now sits in the previous file.
    EXPECT_EQ(messageOf(linesOf(log.previousPath()).at(0)), "Test: before");
}

TEST_F(LogFileTest, TwoThreadsWritingAtOnceLoseNoLineAndMixNone) {
    // About 470 KB of lines: one rotation on the way, which must lose nothing.
    constexpr int kPerThread = 3000;
    constexpr std::size_t kLimit = 300 * 1024;
    LogFile log(logPath().string(), kLimit);
    ASSERT_TRUE(log.open());
    auto writeMany = [&log](char who) {
        for (int index = 0; index < kPerThread; ++index) {
            log.write(std::string("Test: ") + who + " " + std::to_string(index) + " " + std::string(40, who));
        }
    };
    std::thread worker(writeMany, 'w');
    // The main thread writes at the same time as the worker, so both threads call write on the
    // same LogFile concurrently.
    writeMany('m');
    worker.join();

    // This holds the next counter expected from each writer; a writer's lines must appear in the
    // order it wrote them.
    std::map<char, int> next{{'w', 0}, {'m', 0}};
    std::vector<std::string> lines = linesOf(log.previousPath());
    ASSERT_FALSE(lines.empty()) << "the log was rotated once";
    for (const std::string& line : linesOf(logPath())) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 2u * kPerThread);
    for (const std::string& line : lines) {
        const std::string message = messageOf(line);
        // at(6) throws if a mangled line is too short to hold a writer's letter.
        const char who = message.at(6);
        ASSERT_TRUE(next.count(who)) << line;
        // The whole message is compared, so a line that mixes parts of two writes fails here.
        EXPECT_EQ(message, std::string("Test: ") + who + " " + std::to_string(next[who]) + " " + std::string(40, who));
        next[who] += 1;
    }
    EXPECT_EQ(next['w'], kPerThread);
    EXPECT_EQ(next['m'], kPerThread);
}

// opens says whether open() should succeed. reason is text that the single complaint must contain.
// path builds the log's location inside the test folder.
struct UnwritableCase {
    const char* name;
    bool opens;
    const char* reason;
    fs::path (*path)(const fs::path& folder);
};

// Files may not grow past a few kilobytes (the signal ignored): a longer line
// fails with EFBIG, while the captured stderr, a small file too, still takes
// the complaint.
class NoRoomForWrites {
public:
    // The line written under this limit is more than twice as long, so the write cannot fit.
    static constexpr rlim_t kFileSizeLimit = 4096;

    // The old limits are saved first so the destructor can restore them, and only the soft limit
    // is lowered. SIGXFSZ is ignored before the limit drops, so going past the limit makes the
    // write fail with EFBIG instead of ending the process.
    NoRoomForWrites() {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = previous_;
        none.rlim_cur = kFileSizeLimit;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    // The limit is lifted before the old handler comes back, so there is never a moment with both
    // the low limit and the default signal action.
    ~NoRoomForWrites() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(LogFileTest, ALogThatCannotBeWrittenIsReportedOnceAndStaysQuiet) {
    // /dev/full is a character device, refused because it is not a regular file. "cannot write"
    // opens normally, and only its writes fail under NoRoomForWrites.
    const std::vector<UnwritableCase> cases = {
        // A folder cannot be made under a plain file.
        {"cannot open", false, "Not a directory",
         [](const fs::path& folder) { return folder / "plain" / "inside" / "a.log"; }},
        {"device", false, "not a regular file", [](const fs::path&) { return fs::path("/dev/full"); }},
        {"cannot write", true, "File too large", [](const fs::path& folder) { return folder / "full.log"; }},
    };
    // A plain file named "plain" means the first case has to create a folder beneath a file, which
    // fails.
    std::ofstream(folder_.path() / "plain") << "not a folder";
    for (const UnwritableCase& test : cases) {
        LogFile log(test.path(folder_.path()).string());
        ::testing::internal::CaptureStderr();
        {
            // Opening happens before NoRoomForWrites takes effect, so the open itself is not
            // affected by the size limit.
            EXPECT_EQ(log.open(), test.opens) << test.name;
            const NoRoomForWrites noRoom;
            const std::string tooLong = "Test: lost " + std::string(2 * NoRoomForWrites::kFileSizeLimit, 'x');
            // Three rounds of write then reopen, plus a final write, check that repeated failures
            // and reopen attempts still produce only one complaint.
            for (int attempt = 0; attempt < 3; ++attempt) {
                log.write(tooLong);
                log.open();
            }
            log.write(tooLong);
        }
        const std::string said = ::testing::internal::GetCapturedStderr();
        // The log ends up closed in every case, including "cannot write", where it first opened.
        // The open() calls made after a failed write leave it closed.
        EXPECT_FALSE(log.isOpen()) << test.name;
        EXPECT_EQ(said.find("Log: cannot "), 0u) << test.name << ": " << said;
        // The only newline must be the last character, so the complaint is exactly one line.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << test.name << ": said more than once: " << said;
        EXPECT_NE(said.find(log.path()), std::string::npos) << test.name << ": " << said;
        EXPECT_NE(said.find(test.reason), std::string::npos) << test.name << ": " << said;
    }
}

// What stands at the log's name in a user folder another program can write
// to: the log refuses it at once, says why, and changes nothing.
struct PlantedCase {
    const char* name;
    const char* reason;
    // plant puts something at the log's name. outside is a regular file whose content must survive
    // whatever open() does.
    void (*plant)(const fs::path& log, const fs::path& outside);
};

TEST_F(LogFileTest, ALinkPipeOrStrangersFileAtTheLogsNameIsRefusedUntouched) {
    // "dangling link" points at outside.new, which must not come into existence. Opening a FIFO
    // for writing with no reader normally blocks, so "pipe with no reader" checks that the log is
    // refused rather than left waiting.
    const std::vector<PlantedCase> cases = {
        {"link to a file", "symbolic link",
         [](const fs::path& log, const fs::path& outside) { fs::create_symlink(outside, log); }},
        {"dangling link", "symbolic link",
         [](const fs::path& log, const fs::path& outside) { fs::create_symlink(outside.string() + ".new", log); }},
        {"pipe with no reader", "not a regular file",
         [](const fs::path& log, const fs::path&) { ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0); }},
        {"folder", "Is a directory", [](const fs::path& log, const fs::path&) { fs::create_directory(log); }},
    };
    const fs::path outside = folder_.path() / "outside.txt";
    for (const PlantedCase& test : cases) {
        // The "game" folder is emptied and made again so each case plants into a clean folder.
        fs::remove_all(folder_.path() / "game");
        fs::create_directories(folder_.path() / "game");
        std::ofstream(outside) << "kept";
        test.plant(logPath(), outside);
        LogFile log(logPath().string());
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(log.open()) << test.name;
        log.write("Test: planted");
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(test.reason), std::string::npos) << test.name << ": " << said;
        // Writing after the refused open must not add a second complaint.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << test.name << ": " << said;
        EXPECT_EQ(linesOf(outside), std::vector<std::string>{"kept"}) << test.name;
        EXPECT_FALSE(fs::exists(outside.string() + ".new")) << test.name;
    }
}

TEST_F(LogFileTest, AFileOfAnotherUserIsRefused) {
    fs::create_directories(logPath().parent_path());
    std::ofstream(logPath()) << "theirs\n";
    constexpr uid_t kNobody = 65534;
    // The test is skipped when it already runs as that user, or when chown is refused, which
    // usually happens unless the process is privileged.
    if (::geteuid() == kNobody || ::chown(logPath().c_str(), kNobody, kNobody) != 0) {
        GTEST_SKIP() << "the file cannot be given to another user here";
    }
    LogFile log(logPath().string());
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(log.open());
    log.write("Test: not mine");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("another user"), std::string::npos);
    // The other user's content stays exactly as it was.
    EXPECT_EQ(linesOf(logPath()), std::vector<std::string>{"theirs"});
}

}  // namespace
}  // namespace TAV::testing
