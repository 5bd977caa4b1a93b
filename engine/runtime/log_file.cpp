// The rotating log file: line format, rotation and the once-only complaint.
#include "engine/runtime/log_file.h"

#include "engine/runtime/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

namespace TAV {

namespace {

// The log may name files and profiles; nobody but its owner needs to read it.
constexpr mode_t kLogPermissions = 0600;
// A link planted at the name is refused rather than followed into another
// file, and a pipe never holds the open up waiting for a reader.
constexpr int kLogOpenFlags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

std::string_view escapeOf(const char& byte) {
    switch (byte) {
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        default:
            return {&byte, 1};
    }
}

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

// The escaped message, at most `budget` bytes long.
std::string escapedWithin(std::string_view message, std::size_t budget) {
    std::string escaped;
    std::size_t characterStart = 0;  // where the current UTF-8 character began in `escaped`
    for (const char& byte : message) {
        const bool continues = continuesCharacter(byte);
        if (!continues) {
            characterStart = escaped.size();
        }
        const std::string_view piece = escapeOf(byte);
        if (escaped.size() + piece.size() > budget) {
            escaped.resize(continues ? characterStart : escaped.size());
            break;
        }
        escaped += piece;
    }
    return escaped;
}

std::string utcStamp(LogClock::time_point when) {
    const std::time_t seconds = LogClock::to_time_t(when);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(milliseconds));
    return text;
}

// O_NOFOLLOW and O_NONBLOCK say "link" and "pipe" in errors of their own.
const char* refusalOfFailedOpen(int error) {
    switch (error) {
        case ELOOP:
            return "it is a symbolic link";
        case ENXIO:
            return "it is not a regular file";
        default:
            return std::strerror(error);
    }
}

}  // namespace

std::string formatLogLine(std::string_view message, LogClock::time_point when, std::size_t maxLineSize) {
    std::string line = utcStamp(when) + ' ';
    const std::size_t frame = line.size() + 1;  // the stamp and the closing newline
    line += escapedWithin(message, maxLineSize > frame ? maxLineSize - frame : 0);
    line += '\n';
    return line;
}

LogFile::LogFile(std::string path, std::size_t sizeLimit) : path_(std::move(path)), sizeLimit_(sizeLimit) {}

LogFile::~LogFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

bool LogFile::open() {
    std::lock_guard guard(lock_);
    return descriptor_ >= 0 || openDescriptor();
}

bool LogFile::isOpen() const {
    std::lock_guard guard(lock_);
    return descriptor_ >= 0;
}

void LogFile::write(std::string_view message, LogClock::time_point when) {
    std::lock_guard guard(lock_);
    if (descriptor_ < 0) {
        return;
    }
    const std::string line = formatLogLine(message, when, sizeLimit_);
    if (!makeRoomFor(line.size())) {
        return;
    }
    if (!writeAllBytes(descriptor_, line.data(), line.size())) {
        fail("write", std::strerror(errno));
    }
}

bool LogFile::openDescriptor() {
    std::error_code ignored;  // a folder that could not be made fails the open below
    const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ignored);
    }
    descriptor_ = ::open(path_.c_str(), kLogOpenFlags, kLogPermissions);
    if (descriptor_ < 0) {
        fail("open", refusalOfFailedOpen(errno));
        return false;
    }
    const char* refusal = refusalOfOpenedFile();
    if (refusal != nullptr) {
        fail("open", refusal);
        return false;
    }
    return true;
}

// Only a regular file of this user is written: a device, a pipe or someone
// else's file at the log's name is none of the game's business.
const char* LogFile::refusalOfOpenedFile() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
        return std::strerror(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return "it is not a regular file";
    }
    if (status.st_uid != ::geteuid()) {
        return "it belongs to another user";
    }
    return nullptr;
}

// The size is asked of the file, not counted, so that a second copy of the
// game writing the same log still keeps it bounded.
bool LogFile::makeRoomFor(std::size_t lineSize) {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
        fail("measure", std::strerror(errno));
        return false;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    return size == 0 || size + lineSize <= sizeLimit_ || rotate();
}

bool LogFile::rotate() {
    if (::rename(path_.c_str(), previousPath().c_str()) != 0) {
        fail("rotate", std::strerror(errno));
        return false;
    }
    ::close(descriptor_);
    descriptor_ = -1;
    return openDescriptor();
}

void LogFile::fail(const char* action, const char* reason) {
    if (!failureReported_) {
        failureReported_ = true;
        std::fprintf(stderr, "Log: cannot %s \"%s\" (%s); messages are no longer logged\n", action, path_.c_str(),
                     reason);
    }
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

}  // namespace TAV
