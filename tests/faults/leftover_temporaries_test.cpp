// What a save clears beside its file: the temporaries of saves that were
// killed, never another process's save in progress or a file that only looks
// alike.
#include <gtest/gtest.h>

#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/player/save_file.h"
#include "tests/faults/fault_files.h"
#include "tests/support/temporary_folder.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

struct Neighbour {
    const char* name;
    bool lockedByALiveWriter;
    bool removed;
};

const Neighbour kNeighbours[] = {
    {"players.save.saving-Ab12Cd", false, true},
    {"players.save.saving-Zz99zz", true, false},  // another process is saving
    {"players.save.damaged", false, false},
    {"players.save.saving-Ab12Cde", false, false},  // not mkstemp's six characters
    {"game.xml.saving-Ab12Cd", false, false},       // another file's temporary
};

TEST(LeftoverTemporaries, ASaveRemovesOnlyTheAbandonedTemporariesOfItsFile) {
    TAV::testing::TemporaryFolder folder("pc-leftovers-");
    ASSERT_FALSE(folder.path().empty());
    std::vector<int> locks;
    for (const Neighbour& neighbour : kNeighbours) {
        const fs::path path = folder.path() / neighbour.name;
        writeFileBytes(path, {1, 2, 3});
        if (neighbour.lockedByALiveWriter) {
            const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(descriptor, LOCK_EX), 0);
            locks.push_back(descriptor);
        }
    }
    const std::vector<uint8_t> saved{7, 7};
    std::string error;
    ASSERT_EQ(TAV::replaceFileSafely((folder.path() / "players.save").string(), saved, error), TAV::kFileOk) << error;
    for (const Neighbour& neighbour : kNeighbours) {
        EXPECT_EQ(fs::exists(folder.path() / neighbour.name), !neighbour.removed) << neighbour.name;
    }
    EXPECT_EQ(fileBytes(folder.path() / "players.save"), saved);
    for (int descriptor : locks) {
        ::close(descriptor);
    }
}

}  // namespace
}  // namespace game::testing
