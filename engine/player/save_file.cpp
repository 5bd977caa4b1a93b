// Whole-file reads and crash-safe replacement of per-user files (POSIX:
// write to a locked temporary, fsync, rename, fsync the folder), clearing
// the temporaries of saves that were killed.
#include "engine/player/save_file.h"

#include "engine/runtime/regular_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace TAV {

namespace {

// Twenty profiles with every pack come to about 200 KB; far beyond that is
// not a save of ours, and reading it whole would only waste memory.
constexpr uintmax_t kMaxSaveFileBytes = uintmax_t{64} << 20;

std::string describeErrno(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": " + std::strerror(errno);
}

// A rename is durable only once the folder that holds the name is flushed.
void flushFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

// Every temporary of a file is its name, this infix and mkstemp's six characters.
constexpr std::string_view kTemporaryInfix = ".saving-";
constexpr std::string_view kTemporaryPattern = "XXXXXX";

bool isTemporaryOf(std::string_view name, std::string_view targetName) {
    return name.size() == targetName.size() + kTemporaryInfix.size() + kTemporaryPattern.size() &&
           name.starts_with(targetName) && name.substr(targetName.size()).starts_with(kTemporaryInfix);
}

// A writer holds a lock on its temporary until the rename, so one that can be
// locked belongs to a save that was killed; a locked one is another process's
// save in progress and stays.
void removeIfAbandoned(const std::filesystem::path& temporary) {
    const int descriptor = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) {
        return;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        ::unlink(temporary.c_str());
    }
    ::close(descriptor);
}

// Without this, every save killed before its rename would leave one more file.
void removeAbandonedTemporaries(const std::filesystem::path& folder, const std::string& targetName) {
    std::error_code ec;
    for (auto entry = std::filesystem::directory_iterator(folder, ec);
         !ec && entry != std::filesystem::directory_iterator(); entry.increment(ec)) {
        if (isTemporaryOf(entry->path().filename().string(), targetName)) {
            removeIfAbandoned(entry->path());
        }
    }
}

// The descriptor of a new temporary beside the target, locked; -1 on failure.
int createLockedTemporary(std::string& temporary, const std::filesystem::path& folder, std::string& error) {
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        error = describeErrno("cannot create a file in the folder", folder.string());
        return -1;
    }
    ::flock(descriptor, LOCK_EX);
    return descriptor;
}

int writeDurably(int descriptor, const std::string& temporary, std::span<const uint8_t> bytes, std::string& error) {
    if (!writeAllBytes(descriptor, bytes.data(), bytes.size()) || ::fsync(descriptor) != 0) {
        error = describeErrno("cannot write", temporary);
        return kFileWriteFailed;
    }
    return kFileOk;
}

}  // namespace

int readWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    switch (readRegularFile(path, kMaxSaveFileBytes, bytes, error)) {
        case RegularFileRead::Ok:
            return kFileOk;
        case RegularFileRead::Missing:
            return kFileMissing;
        default:
            return kFileCannotOpen;
    }
}

int replaceFileSafely(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    const std::filesystem::path target(path);
    const std::filesystem::path folder = target.parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::create_directories(folder, ec) && ec) {
        error = "cannot create the folder \"" + folder.string() + "\": " + ec.message();
        return kFileCannotOpen;
    }
    const std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : folder;
    removeAbandonedTemporaries(where, target.filename().string());
    std::string temporary = path + std::string(kTemporaryInfix) + std::string(kTemporaryPattern);
    const int descriptor = createLockedTemporary(temporary, where, error);
    if (descriptor < 0) {
        return kFileCannotOpen;
    }
    // Renamed while still open and locked, so no other save takes it for abandoned.
    int result = writeDurably(descriptor, temporary, bytes, error);
    if (result == kFileOk && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = describeErrno("cannot replace", path);
        result = kFileWriteFailed;
    }
    if (result != kFileOk) {
        ::unlink(temporary.c_str());
    }
    ::close(descriptor);
    if (result == kFileOk) {
        flushFolder(where);
    }
    return result;
}

}  // namespace TAV
