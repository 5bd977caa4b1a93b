// One worker per opening; it is detached, so leaving the game never waits
// for a proof, and it stops between files when a newer opening replaces it.
#include "game/puzzle/levels/user_puzzle_shelf.h"

#include <thread>

namespace game {

UserPuzzleShelf::~UserPuzzleShelf() {
    if (work_) {
        work_->stop = true;
    }
}

void UserPuzzleShelf::open(const std::filesystem::path& folder, solver::SolverLimits limits) {
    if (work_) {
        work_->stop = true;
    }
    auto work = std::make_shared<Work>();
    work->files = userPuzzleFiles(folder);
    work_ = work;
    std::thread([work, limits] {
        for (const std::filesystem::path& file : work->files) {
            if (work->stop) {
                return;
            }
            UserPuzzle puzzle = vetUserPuzzle(file, limits);
            const std::lock_guard lock(work->mutex);
            work->done.push_back(std::move(puzzle));
        }
    }).detach();
}

size_t UserPuzzleShelf::fileCount() const {
    return work_ ? work_->files.size() : 0;
}

size_t UserPuzzleShelf::vettedCount() const {
    if (!work_) {
        return 0;
    }
    const std::lock_guard lock(work_->mutex);
    return work_->done.size();
}

std::vector<UserPuzzle> UserPuzzleShelf::vetted() const {
    if (!work_) {
        return {};
    }
    const std::lock_guard lock(work_->mutex);
    return work_->done;
}

}  // namespace game
