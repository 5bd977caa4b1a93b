// A process saving the profiles again and again is killed at random moments,
// a few hundred times: "players.save" must always read back as the old or the
// new profiles, whole, and the temporaries of killed saves must not pile up.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <random>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/player/g_player_list.h"
#include "game/puzzle/records/gg_player.h"
#include "tests/faults/fault_files.h"
#include "tests/support/temporary_folder.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 300;
// About 300 KB a file: a save takes long enough for kills to land inside it.
constexpr int kProfiles = 30;
constexpr int kItemsPerProfile = 500;
// Each saver lives for a random time up to this many saves (measured in the
// set-up: a sanitizer build saves many times slower than a release build).
constexpr int kSavesPerLongestLife = 4;
constexpr int kSaveFailedStatus = 7;
constexpr unsigned kSeed = 20261213;

TAV::gPlayerList profilesOfGeneration(int32_t generation) {
    TAV::gPlayerList list(&GG_PLAYER::create);
    for (int i = 0; i < kProfiles; ++i) {
        auto profile = GG_PLAYER::create();
        profile->name = u"player " + std::u16string(1, static_cast<char16_t>(u'A' + i));
        for (int item = 0; item < kItemsPerProfile; ++item) {
            profile->setCount("item " + std::to_string(item), generation * 1000 + item);
        }
        list.add(std::move(profile));
    }
    return list;
}

[[noreturn]] void saveForever(const TAV::gPlayerList& older, const TAV::gPlayerList& newer, const std::string& folder) {
    std::string error;
    for (unsigned round = 0;; ++round) {
        if ((round % 2 == 0 ? newer : older).save(folder, error) != TAV::kFileOk) {
            _exit(kSaveFailedStatus);
        }
    }
}

class KilledSave : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(newer.save(userFolder(), error), TAV::kFileOk) << error;
        oneSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        newerBytes = fileBytes(savePath());
        ASSERT_EQ(older.save(userFolder(), error), TAV::kFileOk) << error;
        olderBytes = fileBytes(savePath());
        ASSERT_NE(olderBytes, newerBytes);
    }

    std::string userFolder() const { return folder.path().string() + "/"; }
    fs::path savePath() const { return folder.path() / TAV::kSaveFileName; }

    // Starts a saver, lets it live for `life` from its first save and kills
    // it; false when it stopped on its own. The saver says when it starts, so
    // the time a fork takes (long under sanitizers) is not counted as life.
    bool killSaverAfter(std::chrono::microseconds life) const {
        int started[2];
        if (::pipe(started) != 0) {
            return false;
        }
        const pid_t saver = ::fork();
        if (saver == 0) {
            ::close(started[0]);
            const char ready = 1;
            (void)!::write(started[1], &ready, 1);
            saveForever(older, newer, userFolder());
        }
        ::close(started[1]);
        char ready = 0;
        (void)!::read(started[0], &ready, 1);
        ::close(started[0]);
        std::this_thread::sleep_for(life);
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    TAV::testing::TemporaryFolder folder{"pc-killed-save-"};
    const TAV::gPlayerList older = profilesOfGeneration(1);
    const TAV::gPlayerList newer = profilesOfGeneration(2);
    std::vector<uint8_t> olderBytes;
    std::vector<uint8_t> newerBytes;
    std::chrono::microseconds oneSave{0};
};

TEST_F(KilledSave, EveryKillLeavesTheOldOrTheNewProfilesAndAtMostOneTemporary) {
    std::mt19937 random(kSeed);
    const auto longestLife = std::max<int64_t>(1, oneSave.count() * kSavesPerLongestLife);
    std::uniform_int_distribution<int64_t> life(0, longestLife);
    int killsInsideASave = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        ASSERT_TRUE(killSaverAfter(std::chrono::microseconds(life(random)))) << "the saver failed, kill " << kill;
        const std::vector<uint8_t> onDisk = fileBytes(savePath());
        ASSERT_TRUE(onDisk == olderBytes || onDisk == newerBytes)
            << "kill " << kill << " left " << onDisk.size() << " bytes that are neither set";
        // Every save clears the leftovers before it makes its own temporary.
        const std::size_t leftovers = temporariesOf(savePath());
        ASSERT_LE(leftovers, 1u) << "kill " << kill;
        killsInsideASave += static_cast<int>(leftovers);
    }
    RecordProperty("kills_inside_a_save", killsInsideASave);
    EXPECT_GT(killsInsideASave, 0) << "no kill landed inside a save; the test proved nothing";

    std::string error;
    ASSERT_EQ(older.save(userFolder(), error), TAV::kFileOk) << error;
    EXPECT_EQ(temporariesOf(savePath()), 0u);
    TAV::gPlayerList loaded(&GG_PLAYER::create);
    EXPECT_EQ(loaded.load(userFolder()), TAV::kLoadRead);
    EXPECT_EQ(loaded.names(), older.names());
}

}  // namespace
}  // namespace game::testing
