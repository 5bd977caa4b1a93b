// One running copy per user folder: an advisory lock on a file in the folder,
// held for the life of the process and released by the kernel however the
// process ends, so two copies never each keep their own list of profiles and
// the last save never drops the other's players.
#pragma once

#include <string>

namespace TAV {

enum class UserFolderLockResult { Held, HeldByAnother, CannotLock };

class UserFolderLock {
public:
    UserFolderLock() = default;
    ~UserFolderLock();
    UserFolderLock(const UserFolderLock&) = delete;
    UserFolderLock& operator=(const UserFolderLock&) = delete;

    // Makes the folder when it is missing and locks the file `name` in it
    // (made when missing; never through a link). HeldByAnother when another
    // process holds it; on any failure `error` says why in plain words.
    UserFolderLockResult acquire(const std::string& folder, const std::string& name, std::string& error);
    void release();
    bool held() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
};

}  // namespace TAV
