// The user folder's lock: flock on a small file of its own, which stays.
#include "engine/runtime/user_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TAV {

namespace {

// These permissions apply only when open creates the file.
constexpr mode_t kLockPermissions = 0600;
// O_NONBLOCK: a pipe planted at the name never holds the start up.
constexpr int kLockOpenFlags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;

}  // namespace

// Closing the descriptor in release drops the flock.
UserFolderLock::~UserFolderLock() {
    release();
}

UserFolderLockResult UserFolderLock::acquire(const std::string& folder, const std::string& name, std::string& error) {
    // Releasing first matters because a held lock on an older descriptor of the same file would
    // make the new flock report it busy.
    release();
    std::error_code ec;
    // Errors are ignored here; a missing folder then shows up as the open failure below.
    std::filesystem::create_directories(folder, ec);
    const std::string path = (std::filesystem::path(folder) / name).string();
    const int descriptor = ::open(path.c_str(), kLockOpenFlags, kLockPermissions);
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        // ELOOP (a symlink refused by O_NOFOLLOW) and ENXIO are reported the same way as a
        // non-regular file that fstat finds.
        error = descriptor < 0 && errno != ELOOP && errno != ENXIO
                    ? "cannot open \"" + path + "\": " + std::strerror(errno)
                    : "\"" + path + "\" is not a regular file";
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        return UserFolderLockResult::CannotLock;
    }
    // LOCK_NB makes flock return at once; EWOULDBLOCK means another descriptor holds the lock.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        error = busy ? "another copy of the game is using the folder \"" + folder + "\""
                     : "cannot lock \"" + path + "\": " + std::strerror(errno);
        ::close(descriptor);
        return busy ? UserFolderLockResult::HeldByAnother : UserFolderLockResult::CannotLock;
    }
    // The descriptor stays open to keep the lock until release; the file itself is never removed.
    descriptor_ = descriptor;
    return UserFolderLockResult::Held;
}

void UserFolderLock::release() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

}  // namespace TAV
