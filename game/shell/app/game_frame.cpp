// The running game's frame: update, drawing, input routing and focus.
#include "game/shell/app/game_frame.h"

#include "engine/audio/g_sound_catalogue.h"
#include "engine/gui/windows/g_window_manager.h"
#include "engine/player/tc_igp_manager.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/key_codes.h"
#include "engine/runtime/tc_game.h"
#include "engine/runtime/tc_window.h"
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "game/puzzle/tutorial/gg_tutorial.h"
#include "game/shell/app/g_game.h"
#include "game/shell/app/game_objects.h"
#include "game/shell/config/window_placement.h"

namespace game {

namespace {

// Reached through gameObjects at each call, so it is only valid between createGameObjects and
// destroyGameObjects, while that pointer is set.
TAV::G_WINDOW_MANAGER& windows() {
    return *gameObjects->windows;
}

}  // namespace

// A running purchase ends the frame right after its overlay update, so the scene, the windows, the
// trophy announcements and the heart countdown all stand still until it ends. Only the
// TC_IGP_MANAGER update keeps going, because it runs first, and it runs only with a current
// profile.
void GameFrame::advance() {
    if (game_.profiles().current() != nullptr) {
        TAV::TC_IGP_MANAGER::instance()->update();
    }
    if (game_.purchases().busy()) {
        game_.purchases().updateOverlay();
        return;
    }
    if (game_.gameplay() != nullptr) {
        game_.gameplay()->Update();
        game_.tutorial()->Update();
    }
    windows().update();
    game_.profiles().saveFailures().showNoticeIfDue(windows());
    game_.trophies().announceNext();
    updateHeartRefill();
}

void GameFrame::updateHeartRefill() {
    GG_PLAYER* profile = game_.profiles().current();
    if (profile == nullptr || profile->hearts.refilling == 0) {
        return;
    }
    // Counts down only while a heart is refilling. With countdown 0.5 and frameDelta 0.6, the
    // value becomes -0.1 and GainHeart is called in that frame.
    profile->hearts.countdown -= TAV::frameDelta;
    if (profile->hearts.countdown <= 0.0) {
        profile->GainHeart();
    }
}

// Drawn back to front: the scene, the tutorial over it, the windows over both, the purchase
// overlay above the windows, and the game's cursor last so it stays on top.
void GameFrame::drawAll() {
    if (levelActive()) {
        game_.gameplay()->Draw();
        if (tutorialRunning()) {
            game_.tutorial()->Draw();
        }
    }
    windows().draw();
    if (game_.purchases().busy()) {
        game_.purchases().drawOverlay();
    }
    if (cursorVisible_) {
        cursor_.draw();
    }
}

// In fullscreen and in a window the player resized alike: wherever the
// client area's shape differs from the game's, the bars fill the rest.
void GameFrame::drawScreenBars() const {
    if (TAV::tcGAME != nullptr && TAV::tcWINDOW != nullptr) {
        screenBars_.draw(TAV::tcWINDOW->displaySize());
    }
}

bool GameFrame::levelActive() const {
    return game_.gameplay() != nullptr && game_.gameplay()->active;
}

bool GameFrame::tutorialRunning() const {
    return game_.tutorial() != nullptr && game_.tutorial()->running;
}

void GameFrame::pressKey(int key) {
    // F11 is checked before the purchase guard, so the display mode can switch even while a
    // purchase blocks every other key.
    if (key == TAV::kKeyF11) {
        toggleFullscreen();
        return;
    }
    if (game_.purchases().busy()) {
        return;
    }
    if (GG_GAMEPLAY* scene = game_.gameplay()) {
        // The scene gets the key whenever it exists, but the tutorial gets it only while a level
        // is active.
        if (levelActive()) {
            game_.tutorial()->OnKeyDown(key);
        }
        scene->OnKeyDown(key);
    }
    windows().press(key);
}

void GameFrame::releaseKey(int key) {
    if (game_.purchases().busy()) {
        return;
    }
    if (GG_GAMEPLAY* scene = game_.gameplay()) {
        scene->OnKeyUp(key);
        if (levelActive()) {
            game_.tutorial()->OnKeyUp(key);
        }
    }
    windows().release(key);
}

void GameFrame::movePointer() {
    if (game_.purchases().busy()) {
        return;
    }
    if (GG_GAMEPLAY* scene = game_.gameplay()) {
        scene->OnMouseMove();
        if (levelActive()) {
            game_.tutorial()->OnMouseMove();
        }
    }
    windows().pointerMove();
}

void GameFrame::loseFocus() {
    // Only a running game reacts; during loading the volumes stay as they are and nothing is
    // saved.
    if (game_.state() != GameState::Running) {
        return;
    }
    if (TAV::gSOUND_CATALOGUE != nullptr) {
        TAV::gSOUND_CATALOGUE->setVolume(kMusicGroup, 0.0f);
        TAV::gSOUND_CATALOGUE->setVolume(kSoundsGroup, 0.0f);
    }
    // A finished board has nothing left to pause; its own sequence runs on.
    GG_GAMEPLAY* scene = game_.gameplay();
    if (levelActive() && scene->paused == 0 && scene->process.OpenedShare() < 1.0) {
        scene->Pause();
        windows().open(kGameMenuWindow, false);
    }
    // The save runs whether or not a level was paused, so losing focus always writes the profiles
    // and the per-user settings.
    game_.profiles().saveAll();
}

void GameFrame::regainFocus() {
    if (game_.state() != GameState::Running) {
        return;
    }
    GG_PLAYER* profile = game_.profiles().current();
    // Without a current profile, the volumes come from a default-constructed TAV::gPlayer, which
    // replaces the silence set by loseFocus.
    if (profile == nullptr) {
        applyVolumes(TAV::gPlayer());
        return;
    }
    applyVolumes(*profile);
    profile->RefreshHearts();
}

void GameFrame::applyVolumes(const TAV::gPlayer& profile) {
    if (TAV::gSOUND_CATALOGUE != nullptr) {
        TAV::gSOUND_CATALOGUE->setVolume(kMusicGroup, profile.music_volume);
        TAV::gSOUND_CATALOGUE->setVolume(kSoundsGroup, profile.sound_volume);
    }
}

void GameFrame::applyDisplayMode() {
    if (TAV::tcWINDOW == nullptr || TAV::tcGAME == nullptr) {
        return;
    }
    const TAV::TS_POINT desktop = TAV::tcWINDOW->desktopSize();
    const TAV::TS_POINT resolution = TAV::tcGAME->resolution;
    // A zero desktop size leaves the setting as it is. Otherwise one short side is enough: a
    // 1280x720 desktop under a 1024x768 game is too short, and fullscreen is written into the
    // configuration.
    if (desktop.x > 0 && desktop.y > 0 && (desktop.x < resolution.x || desktop.y < resolution.y)) {
        game_.configuration.startup.fullscreen = true;
    }
    const StartupSettings& startup = game_.configuration.startup;
    // The windowed placement is set even when going fullscreen, after usableWindowPlacement weighs
    // the kept one against the current display bounds.
    TAV::tcWINDOW->placeWindowed(usableWindowPlacement(startup.windowPlacement, TAV::tcWINDOW->displayBounds()));
    TAV::tcGAME->setWindowedOrFullscreen1024x768(startup.fullscreen);
}

void GameFrame::keepWindowPlacement() {
    if (TAV::tcWINDOW != nullptr && TAV::tcWINDOW->exists()) {
        game_.configuration.startup.windowPlacement = TAV::tcWINDOW->windowedPlacement();
    }
}

void GameFrame::showCursorFor(const GG_PLAYER* profile) {
    // A null profile shows the game's cursor, and showCursor gets the opposite value, so exactly
    // one of the two cursors is visible.
    cursorVisible_ = profile == nullptr || profile->game_cursor;
    if (TAV::tcWINDOW != nullptr) {
        TAV::tcWINDOW->showCursor(!cursorVisible_);
    }
}

void GameFrame::bindCursor() {
    // Without a sprite there is nothing to bind; releaseCursor guards the same way.
    if (cursor_.sprite() != nullptr) {
        cursor_.sprite()->bindTexture();
    }
}

void GameFrame::releaseCursor() {
    if (cursor_.sprite() != nullptr) {
        cursor_.sprite()->unbindTexture();
    }
}

void GameFrame::toggleFullscreen() {
    // The placement is kept before the flip, while the window is still in the mode being left, so
    // leaving windowed mode records where that window stood.
    keepWindowPlacement();
    bool& fullscreen = game_.configuration.startup.fullscreen;
    fullscreen = !fullscreen;
    applyDisplayMode();
    std::string error;
    // A failed save is only reported; the toggled mode still applies and stays in memory for the
    // next save.
    if (game_.configuration.saveUserSettings(error) < 1) {
        TAV::reportError("Shell: the display mode is not kept: " + error);
    }
}

}  // namespace game
