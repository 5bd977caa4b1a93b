// The win sequence: the sweep, the music ducked under the win tune, the
// statistics, results and trophies, and the finish window once the board
// has stopped moving.
#include "game/puzzle/gameplay/gg_gameplay.h"

#include <algorithm>
#include <string>

#include "engine/scene/tc_bot_sleep.h"
#include "game/puzzle/gameplay/scene_sounds.h"
#include "game/puzzle/trophies/trophy_rules.h"

namespace game {

using namespace TAV;

namespace {

// The music group drops to this percentage under the win tune, but only when the player's own
// volume is higher.
constexpr float kDuckedMusicVolume = 10.0f;
// Trophy pop-ups wait for most of the sweep.
constexpr float kTrophyHoldShare = 0.95f;
// This is the wait between checks for running effects before the finish window opens.
constexpr float kFinishRetrySeconds = 0.12f;
constexpr const char* kFinishWindow = "GP_Finish";
constexpr std::string_view kWinSound = "levelwin";

}  // namespace

// Input is blocked and the sweep started before any record is made. Trophy pop-ups are held for
// 95% of the sweep's length, so a sweep of 2 seconds holds them for 1.9. Without a player or level
// progress, nothing is recorded or saved.
void GG_GAMEPLAY::WinLevel() {
    counters.inputBlocked = 1;
    const float sweep = process.StartSweep(sweepSpeed, &finishCallback);
    shell_.HoldTrophyAnnouncements(sweep * kTrophyHoldShare);
    DuckMusic();
    if (player == nullptr || levelProgress == nullptr) {
        return;
    }
    // A negative sunime count is clamped to 0 before the unsigned cast.
    player->statistics.recordWin(counters.errors, counters.hintsUsed,
                                 static_cast<uint32_t>(std::max(0, counters.sunimeEarned)), counters.elapsed);
    recordLevelWin(*player, {static_cast<uint32_t>(packId), levelId, counters.errors, counters.elapsed},
                   shell_.LevelWinRules());
    // The trophy name counts packs from 1, so packId 0 tests "tr_pack_1".
    shell_.TestTrophy("tr_pack_" + std::to_string(packId + 1), static_cast<float>(packProgress->PackCompletion()));
    shell_.PrepareFinishWindow(
        {packId, levelId, counters.elapsed, counters.errors, counters.hintsUsed, counters.sunimeEarned});
    TestWinTrophies();
    shell_.SubmitScore(static_cast<int>(player->statistics.score));
    shell_.SaveProfiles();
}

void GG_GAMEPLAY::DuckMusic() {
    if (player != nullptr && player->music_volume > kDuckedMusicVolume) {
        setGroupVolume(kMusicGroup, kDuckedMusicVolume);
    }
    playAudible(kSoundsGroup, kWinSound);
    // A sleep bot fires musicCallback after the win sound's length. If the sound is unknown, that
    // length is 0.
    bots.push(new TC_BOT_SLEEP(soundLength(kSoundsGroup, kWinSound), &musicCallback, 0));
}

// This falls back to the shell's current player when the scene has none. It returns 1 like the
// other bot callbacks here.
int GG_GAMEPLAY::RestoreMusic(void* scene) {
    const auto& self = *static_cast<GG_GAMEPLAY*>(scene);
    const GG_PLAYER* profile = self.player != nullptr ? self.player : self.shell_.CurrentPlayer();
    if (profile != nullptr) {
        setGroupVolume(kMusicGroup, profile->music_volume);
    }
    return 1;
}

// This reads player without a check, so it relies on WinLevel having returned early for a null
// player.
void GG_GAMEPLAY::TestWinTrophies() {
    const PlayerStatistics& statistics = player->statistics;
    const int withoutError = static_cast<int>(statistics.withoutErrorMax);
    shell_.TestTrophy("pc_tr_without_hint", static_cast<int>(statistics.withoutHintMax));
    shell_.TestTrophy("tr_without_error", withoutError);
    shell_.TestTrophy("m_tr_without_error", withoutError);
    shell_.TestTrophy(kTimeTrophy, measuredLevelTime(statistics.minLevelTime));
    const int threeStars = player->ThreeStarLevels();
    for (const char* trophy : {"tr_stars_1", "tr_stars_2", "tr_stars_3"}) {
        shell_.TestTrophy(trophy, threeStars);
    }
    const int maxScore = static_cast<int>(statistics.maxScore);
    // Each trophy of a series gets the same value, and the shell decides which of them are met.
    for (const char* trophy : {"tr_bronze_coin", "tr_silver_coin", "tr_gold_coin"}) {
        shell_.TestTrophy(trophy, maxScore);
    }
}

// The finish window opens only once the effect list is empty. Otherwise the check repeats every
// 0.12 seconds through another sleep bot on finishCallback.
int GG_GAMEPLAY::TryOpenFinish(void* scene) {
    auto& self = *static_cast<GG_GAMEPLAY*>(scene);
    if (self.effects->size() == 0) {
        self.OpenWindow(kFinishWindow);
    } else {
        self.bots.push(new TC_BOT_SLEEP(kFinishRetrySeconds, &self.finishCallback, 0));
    }
    return 1;
}

}  // namespace game
