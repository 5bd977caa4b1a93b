// The user folder lock between two real processes: the second is refused
// while the first lives, and a first one that is killed leaves the folder free.
#include "engine/runtime/user_folder_lock.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/engine/runtime/files/file_fixtures.h"

namespace TAV::testing {
namespace {

constexpr const char* kLockName = "game.lock";

// A child that takes the lock, says so through a pipe and waits to be killed.
pid_t holderProcess(const fs::path& folder) {
    int ready[2];
    if (::pipe(ready) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        UserFolderLock lock;
        std::string error;
        const char held = lock.acquire(folder.string(), kLockName, error) == UserFolderLockResult::Held ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char held = 'n';
    const bool told = ::read(ready[0], &held, 1) == 1;
    ::close(ready[0]);
    return told && held == 'y' ? child : -1;
}

TEST(UserFolderLock, ASecondProcessIsRefusedUntilTheFirstIsKilled) {
    TempFolder folder;
    const fs::path user = folder.path() / "Company" / "Product";
    const pid_t holder = holderProcess(user);
    ASSERT_GT(holder, 0) << "the first process made the folder and took the lock";

    UserFolderLock second;
    std::string error;
    EXPECT_EQ(second.acquire(user.string(), kLockName, error), UserFolderLockResult::HeldByAnother);
    EXPECT_NE(error.find(user.string()), std::string::npos) << error;
    EXPECT_FALSE(second.held());

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(second.acquire(user.string(), kLockName, error), UserFolderLockResult::Held) << error;
    EXPECT_TRUE(second.held());
}

TEST(UserFolderLock, ALinkOrPipeAtTheLocksNameIsNoLock) {
    TempFolder folder;
    writeFile(folder.path() / "outside", "kept");
    fs::create_symlink(folder.path() / "outside", folder.path() / "link.lock");
    ASSERT_EQ(::mkfifo((folder.path() / "pipe.lock").c_str(), 0600), 0);
    for (const char* name : {"link.lock", "pipe.lock"}) {
        UserFolderLock lock;
        std::string error;
        EXPECT_EQ(lock.acquire(folder.path().string(), name, error), UserFolderLockResult::CannotLock) << name;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    }
    EXPECT_EQ(readFile(folder.path() / "outside"), "kept");
}

}  // namespace
}  // namespace TAV::testing
