// Whole-file replacement on POSIX: a locked temporary, fsync, rename, fsync
// of the folder, and the clearing of temporaries that killed writers left.
#include "engine/runtime/whole_file_write.h"

#include "engine/runtime/regular_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TAV {

namespace {

namespace fs = std::filesystem;

// Every temporary of a file is its name, this infix and mkstemp's six characters.
constexpr std::string_view kTemporaryInfix = ".saving-";
constexpr std::string_view kTemporaryPattern = "XXXXXX";

std::string describeErrno(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": " + std::strerror(errno);
}

// A rename is durable only once the folder that holds the name is flushed.
void flushFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

bool isTemporaryOf(std::string_view name, std::string_view targetName) {
    return name.size() == targetName.size() + kTemporaryInfix.size() + kTemporaryPattern.size() &&
           name.starts_with(targetName) && name.substr(targetName.size()).starts_with(kTemporaryInfix);
}

// A writer holds a lock on its temporary until the rename, so one that can be
// locked belongs to a writer that was killed; a locked one is another
// process's write in progress and stays.
void removeIfAbandoned(const fs::path& temporary) {
    const int descriptor = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0) {
        return;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        ::unlink(temporary.c_str());
    }
    ::close(descriptor);
}

// Without this, every write killed before its rename would leave one more file.
void removeAbandonedTemporaries(const fs::path& folder, const std::string& targetName) {
    std::error_code ec;
    for (auto entry = fs::directory_iterator(folder, ec); !ec && entry != fs::directory_iterator();
         entry.increment(ec)) {
        if (isTemporaryOf(entry->path().filename().string(), targetName)) {
            removeIfAbandoned(entry->path());
        }
    }
}

// A rename over a folder, pipe or device would replace it (or fail late);
// a link is replaced by the new file, and what it pointed to is left alone.
bool nameTakesAFile(const std::string& path, std::string& error) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return true;
    }
    if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) {
        return true;
    }
    error = "\"" + path + "\" is not a regular file";
    return false;
}

// The descriptor of a new temporary beside the target, locked; -1 on failure.
int createLockedTemporary(std::string& temporary, const fs::path& folder, std::string& error) {
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        error = describeErrno("cannot create a file in the folder", folder.string());
        return -1;
    }
    ::flock(descriptor, LOCK_EX);
    return descriptor;
}

WholeFileWrite writeDurably(int descriptor, const std::string& temporary, std::span<const uint8_t> bytes,
                            std::string& error) {
    if (!writeAllBytes(descriptor, bytes.data(), bytes.size()) || ::fsync(descriptor) != 0) {
        error = describeErrno("cannot write", temporary);
        return WholeFileWrite::WriteFailed;
    }
    return WholeFileWrite::Ok;
}

}  // namespace

WholeFileWrite writeWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    const fs::path target(path);
    const fs::path folder = target.parent_path();
    std::error_code ec;
    if (!folder.empty() && !fs::create_directories(folder, ec) && ec) {
        error = "cannot create the folder \"" + folder.string() + "\": " + ec.message();
        return WholeFileWrite::CannotOpen;
    }
    if (!nameTakesAFile(path, error)) {
        return WholeFileWrite::CannotOpen;
    }
    const fs::path where = folder.empty() ? fs::path(".") : folder;
    removeAbandonedTemporaries(where, target.filename().string());
    std::string temporary = path + std::string(kTemporaryInfix) + std::string(kTemporaryPattern);
    const int descriptor = createLockedTemporary(temporary, where, error);
    if (descriptor < 0) {
        return WholeFileWrite::CannotOpen;
    }
    // Renamed while still open and locked, so no other writer takes it for
    // abandoned; the bytes are already on the disk, the close only ends it.
    WholeFileWrite result = writeDurably(descriptor, temporary, bytes, error);
    if (result == WholeFileWrite::Ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = describeErrno("cannot replace", path);
        result = WholeFileWrite::WriteFailed;
    }
    if (result != WholeFileWrite::Ok) {
        ::unlink(temporary.c_str());
    }
    if (::close(descriptor) != 0 && result == WholeFileWrite::Ok) {
        error = describeErrno("cannot close", path);
        result = WholeFileWrite::WriteFailed;
    }
    if (result == WholeFileWrite::Ok) {
        flushFolder(where);
    }
    return result;
}

}  // namespace TAV
