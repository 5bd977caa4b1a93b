// gGame's profiles: selecting, creating, deleting, saving, and the texts
// that show a pack's stars.
#include <string>

#include "engine/audio/g_sound_catalogue.h"
#include "engine/gui/windows/g_window_manager.h"
#include "engine/player/g_player_list.h"
#include "engine/runtime/tc_game.h"
#include "engine/runtime/tc_window.h"
#include "engine/runtime/utf.h"
#include "game/shell/g_game.h"
#include "game/shell/game_objects.h"
#include "game/puzzle/levels/pack_description.h"

namespace game {

namespace {

// A pack of 10 levels thus offers 30 stars.
constexpr int kStarsPerLevel = 3;

std::u16string wideNumber(int value) {
    return TAV::utf8ToUtf16(std::to_string(value));
}

}  // namespace

bool gGame::playerExists(const std::u16string& name) const {
    return gameObjects != nullptr && gameObjects->players->find(name) != nullptr;
}

// The pointer is taken before the move, since the move empties `profile`. The result is null
// whenever add reports failure.
GG_PLAYER* gGame::CreatePlayer(const std::u16string& name) {
    if (name.empty() || gameObjects == nullptr) {
        return nullptr;
    }
    auto profile = std::make_unique<GG_PLAYER>(templatePlayer_);
    profile->name = name;
    GG_PLAYER* created = profile.get();
    return gameObjects->players->add(std::move(profile)) ? created : nullptr;
}

// Whether the deleted profile is current is decided before remove. After remove, currentPlayer_
// would point at a freed profile, so it is cleared.
bool gGame::DeletePlayer(const std::u16string& name) {
    if (gameObjects == nullptr) {
        return false;
    }
    const bool wasCurrent = currentPlayer_ != nullptr && currentPlayer_->nameWide() == name;
    if (!gameObjects->players->remove(name)) {
        return false;
    }
    if (wasCurrent) {
        currentPlayer_ = nullptr;
    }
    // The freed profile's address may come back for another one.
    trophyReevaluation_.forget();
    return true;
}

void gGame::applyVolumes(const TAV::gPlayer& profile) {
    if (TAV::gSOUND_CATALOGUE != nullptr) {
        TAV::gSOUND_CATALOGUE->setVolume(kMusicGroup, profile.music_volume);
        TAV::gSOUND_CATALOGUE->setVolume(kSoundsGroup, profile.sound_volume);
    }
}

// Fullscreen is forced when the desktop is smaller than the game's resolution on either axis. For
// example, an 800×600 desktop with a 1024×768 game forces it, while 1366×768 keeps the chosen
// mode. A non-positive desktop size forces nothing. The forced value stays in the configuration.
void gGame::applyDisplayMode() {
    if (TAV::tcWINDOW == nullptr || TAV::tcGAME == nullptr) {
        return;
    }
    const TAV::TS_POINT desktop = TAV::tcWINDOW->desktopSize();
    const TAV::TS_POINT game = TAV::tcGAME->resolution;
    if (desktop.x > 0 && desktop.y > 0 && (desktop.x < game.x || desktop.y < game.y)) {
        configuration.startup.fullscreen = true;
    }
    TAV::tcGAME->setWindowedOrFullscreen1024x768(configuration.startup.fullscreen);
    screenBars_.applyDisplayMode(desktop);
}

// The system cursor is shown only when the game's cursor is not. With no profile, the game's
// cursor shows and the template's volumes apply. The display mode and volumes are applied even
// without game objects. Trophy re-evaluation, the current-profile mark and the refresh need them.
void gGame::SelectPlayer(GG_PLAYER* player) {
    currentPlayer_ = player;
    cursorVisible_ = player == nullptr || player->game_cursor;
    if (TAV::tcWINDOW != nullptr) {
        TAV::tcWINDOW->showCursor(!cursorVisible_);
    }
    applyDisplayMode();
    applyVolumes(player != nullptr ? static_cast<const TAV::gPlayer&>(*player) : templatePlayer_);
    if (gameObjects == nullptr) {
        return;
    }
    trophyReevaluation_.forProfile(player, *gameObjects->trophies, static_cast<int>(packDescriptions_.size()));
    gameObjects->players->makeCurrent(player);
    gameObjects->windows->refreshAll();
}

// Both saves are attempted before either result is checked, so a failed profile save does not skip
// the settings. The profile failure is the one reported and returned. Profiles are judged against
// kFileOk and the settings against 1. Without game objects or a user folder the result is -1.
int gGame::SaveAll() {
    if (gameObjects == nullptr) {
        return -1;
    }
    const std::string folder = configuration.userFolder();
    if (folder.empty()) {
        saveFailures_.failed(folder, "the desktop names no folder for application data");
        return -1;
    }
    std::string playersError;
    const int players = gameObjects->players->save(folder, playersError);
    std::string settingsError;
    const int settings = configuration.saveUserSettings(settingsError);
    if (players != TAV::kFileOk) {
        saveFailures_.failed(folder, playersError);
        return players;
    }
    if (settings != 1) {
        saveFailures_.failed(folder, settingsError);
        return settings;
    }
    saveFailures_.saved();
    return 1;
}

const PackDescription* gGame::findPackDescription(int packId) const {
    return FindPackDescription(packDescriptions_, packId);
}

// The earned total is recomputed on each call. For example, 10 levels with 17 stars earned give
// "17/30".
std::u16string gGame::PackStarsText(int packId) const {
    PackProgress* progress =
        currentPlayer_ != nullptr ? currentPlayer_->findPack(static_cast<uint32_t>(packId)) : nullptr;
    if (progress == nullptr) {
        return {};
    }
    const int possible = kStarsPerLevel * static_cast<int>(progress->levels.size());
    return wideNumber(progress->recomputeStarTotal()) + u"/" + wideNumber(possible);
}

std::u16string gGame::PackNumberText(int packId) const {
    const PackDescription* description = findPackDescription(packId);
    return description != nullptr ? wideNumber(description->starsToPass) : std::u16string();
}

}  // namespace game
