// gGame's part of shutting down: every resource handed back, the profiles
// saved once the game has run.

#include "engine/audio/g_sound_catalogue.h"
#include "engine/gui/windows/g_window_manager.h"
#include "engine/render/font_catalogue.h"
#include "engine/resources/tc_repository.h"
#include "game/shell/app/g_game.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/loading/prepared_windows.h"

namespace game {

namespace {

void unloadWindows(TAV::G_WINDOW_MANAGER& windows) {
    for (const char* name : kPreparedWindows) {
        if (TAV::G_WINDOW* window = windows.find(name)) {
            window->unloadResources(false);
        }
    }
    for (const auto& window : windows.windows()) {
        if (window->loaded) {
            window->unloadResources(true);
        }
    }
}

}  // namespace

void gGame::shutdown() {
    frame_.releaseCursor();
    unloadWindows(*gameObjects->windows);
    TAV::tcREPOSITORY->collect();
    gameObjects->fonts->releaseFonts();
    TAV::tcREPOSITORY->collect();
    if (purchases_.hasPurchaseService()) {
        purchases_.releaseOverlay();
    }
    gameObjects->sounds->releaseGroupSounds(kMusicGroup);
    gameObjects->sounds->releaseGroupSounds(kSoundsGroup);
    gameObjects->sounds->clear();
    // A game that never finished loading changed no profile; saving then
    // could only replace the file with what little was read of it.
    if (state_ == GameState::Running) {
        frame_.keepWindowPlacement();
        profiles_.saveAll();
    }
}

}  // namespace game
