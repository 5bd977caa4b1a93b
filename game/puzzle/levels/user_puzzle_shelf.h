// The player's puzzle folder judged off the main thread: the files are
// listed at once and vetted one by one on a worker, so the screen shows how
// far the solver has come while a slow file is proven.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "game/puzzle/levels/user_puzzles.h"

namespace game {

class UserPuzzleShelf {
public:
    UserPuzzleShelf() = default;
    ~UserPuzzleShelf();
    UserPuzzleShelf(const UserPuzzleShelf&) = delete;
    UserPuzzleShelf& operator=(const UserPuzzleShelf&) = delete;

    // Lists the folder and starts vetting; a vetting still running is told
    // to stop after its current file.
    void open(const std::filesystem::path& folder, solver::SolverLimits limits = kUserPuzzleLimits);

    size_t fileCount() const;
    size_t vettedCount() const;
    bool busy() const { return vettedCount() < fileCount(); }
    // The puzzles vetted so far, in the folder's order.
    std::vector<UserPuzzle> vetted() const;

private:
    // Shared with the worker, which may outlive the shelf at exit.
    struct Work {
        std::vector<std::filesystem::path> files;
        std::atomic<bool> stop{false};
        mutable std::mutex mutex;
        std::vector<UserPuzzle> done;
    };
    std::shared_ptr<Work> work_;
};

}  // namespace game
