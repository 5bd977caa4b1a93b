// Saving must never leave a broken file: a child process saves two large
// lists in turn and is killed in the middle; the file on disk is always one
// of the two, whole.
#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/player/g_player_list.h"
#include "tests/engine/player/golden_save.h"
#include "tests/engine/player/profile_checks.h"

namespace TAV::testing {
namespace {

constexpr int kProfiles = 20;
constexpr int kKills = 12;

TAV::gPlayerList bigList(int32_t score) {
    TAV::gPlayerList list(&game::GG_PLAYER::create);
    for (int i = 0; i < kProfiles; ++i) {
        GoldenProfile golden = sampleProfile("player " + std::to_string(i));
        golden.score = static_cast<uint32_t>(score);
        golden.packs.assign(10, golden.packs.front());
        for (GoldenPack& pack : golden.packs) {
            pack.levels.assign(30, pack.levels.front());
        }
        list.add(profileFrom(golden));
    }
    return list;
}

[[noreturn]] void saveForever(const std::string& folder, int ready) {
    const TAV::gPlayerList lists[] = {bigList(1), bigList(2)};
    std::string error;
    for (unsigned round = 0;; ++round) {
        if (lists[round % 2].save(folder, error) != TAV::kFileOk) {
            _exit(1);
        }
        const char tick = 1;
        if (::write(ready, &tick, 1) != 1) {
            _exit(1);
        }
    }
}

// Lets the child finish `saves` saves, then kills it at whatever it is doing.
void killAfterSaves(pid_t child, int ready, int saves) {
    char tick = 0;
    for (int i = 0; i < saves; ++i) {
        ASSERT_EQ(::read(ready, &tick, 1), 1);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(SafeSave, KilledSaveLeavesTheOldOrTheNewFile) {
    TempFolder folder;
    const std::vector<std::vector<uint8_t>> accepted = {TAV::encodeSave(u"player 0", bigList(1).profiles(), {}),
                                                        TAV::encodeSave(u"player 0", bigList(2).profiles(), {})};
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeEnds[0]);
            saveForever(folder.userFolder(), pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        killAfterSaves(child, pipeEnds[0], 1 + kill % 3);
        ::close(pipeEnds[0]);
        const std::vector<uint8_t> onDisk = readBytes(folder.path() / "players.save");
        EXPECT_TRUE(onDisk == accepted[0] || onDisk == accepted[1]) << "after kill " << kill;
    }
}

}  // namespace
}  // namespace TAV::testing
