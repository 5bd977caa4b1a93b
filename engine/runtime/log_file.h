// LogFile: a bounded, rotating text log of one message per line that any
// thread may write and that never stops the program when it cannot be written.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

namespace TAV {

// When the next line would take the file past this size, the file becomes
// "<name>.1" (replacing the older one) and a fresh file begins, so the log
// never takes more than twice this on disk.
inline constexpr std::size_t kLogSizeLimit = 256 * 1024;

// Appended to a log's name for the previous, rotated file.
inline constexpr const char* kPreviousLogSuffix = ".1";

using LogClock = std::chrono::system_clock;

// One log line: "2026-12-13T07:03:07.123Z message\n", the time in UTC. A
// backslash, newline or carriage return in the message is written as "\\",
// "\n" or "\r", so every message takes exactly one line. A line that would be
// longer than maxLineSize is cut (never inside a character or an escape).
std::string formatLogLine(std::string_view message, LogClock::time_point when, std::size_t maxLineSize);

class LogFile {
public:
    explicit LogFile(std::string path, std::size_t sizeLimit = kLogSizeLimit);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Opens the file for appending, making its folder first. Only a regular
    // file owned by this user is taken: never a link, pipe or device. False
    // when that fails; the first failure of a log is said on stderr, later
    // ones are not.
    bool open();
    bool isOpen() const;

    // Appends the message as one line, rotating first when the line would not
    // fit. A write that fails closes the log.
    void write(std::string_view message, LogClock::time_point when = LogClock::now());

    const std::string& path() const { return path_; }
    std::string previousPath() const { return path_ + kPreviousLogSuffix; }

private:
    bool openDescriptor();
    const char* refusalOfOpenedFile() const;
    bool makeRoomFor(std::size_t lineSize);
    bool rotate();
    void fail(const char* action, const char* reason);

    mutable std::mutex lock_;
    const std::string path_;
    const std::size_t sizeLimit_;
    int descriptor_ = -1;
    bool failureReported_ = false;
};

}  // namespace TAV
