// gGame's frame once running: the update part (purchases, windows, trophy
// announcements, heart refill), the draw part (windows, purchase overlay,
// the game's cursor), input routing, and pausing when the window loses focus.
#include "engine/audio/g_sound_catalogue.h"
#include "engine/gui/windows/g_window_manager.h"
#include "engine/player/tc_igp_manager.h"
#include "engine/runtime/hooks.h"
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "game/puzzle/tutorial/gg_tutorial.h"
#include "game/shell/g_game.h"
#include "game/shell/game_objects.h"
#include "game/puzzle/trophies/trophy_award.h"

namespace game {

namespace {

// Unlike the checked helper beside the screen changes, this dereferences gameObjects and its
// window manager directly. Every caller here assumes both exist.
TAV::G_WINDOW_MANAGER& windows() {
    return *gameObjects->windows;
}

}  // namespace

// The purchase manager is updated only once a profile is selected. While a purchase is busy, only
// its animation advances: the scene, windows, trophy announcements and heart refill all stand
// still. The tutorial is updated whenever the scene exists, since createScene builds both
// together.
void gGame::update() {
    if (currentPlayer_ != nullptr) {
        TAV::TC_IGP_MANAGER::instance()->update();
    }
    if (purchaseBusy_) {
        purchaseAnimation_.update();
        return;
    }
    if (gameplay_ != nullptr) {
        gameplay_->Update();
        tutorial_->Update();
    }
    windows().update();
    announceQueuedTrophy();
    updateHeartRefill();
}

// The queue gets the frame time and whether "Trophy_Get" is already open, and decides whether a
// trophy is due. The window is handed the trophy before it opens.
void gGame::announceQueuedTrophy() {
    const bool announcing = windows().findOpen(kTrophyGetWindow) != nullptr;
    TAV::gTrophy* trophy = trophyQueue_.nextToAnnounce(TAV::frameDelta, announcing);
    if (trophy == nullptr) {
        return;
    }
    if (auto* screen = dynamic_cast<TrophyShowingScreen*>(windows().find(kTrophyGetWindow))) {
        screen->showTrophy(*trophy);
    }
    windows().open(kTrophyGetWindow, false);
}

// Only while refilling is non-zero, the countdown drops by the frame time. For example, 0.5 left
// at 0.016 per frame reaches zero after 32 frames, and then a heart is gained. This code does not
// reset the countdown itself.
void gGame::updateHeartRefill() {
    if (currentPlayer_ == nullptr || currentPlayer_->hearts.refilling == 0) {
        return;
    }
    currentPlayer_->hearts.countdown -= TAV::frameDelta;
    if (currentPlayer_->hearts.countdown <= 0.0) {
        currentPlayer_->GainHeart();
    }
}

// Drawing order sets layering: scene, tutorial over it, windows, the purchase overlay, and the
// game's cursor last so it is on top.
void gGame::draw() {
    if (gameplay_ != nullptr && gameplay_->active) {
        gameplay_->Draw();
        if (tutorialRunning()) {
            tutorial_->Draw();
        }
    }
    windows().draw();
    if (purchaseBusy_) {
        purchaseBackground_.draw();
        purchaseAnimation_.draw();
        TAV::TC_IGP_MANAGER::instance()->draw();
    }
    if (cursorVisible_) {
        cursor_.draw();
    }
}

bool gGame::levelActive() const {
    return gameplay_ != nullptr && gameplay_->active;
}

// Input is dropped while a purchase is busy. On key press the tutorial hears the key before the
// scene; on release and pointer moves, after it. The windows always come last.
void gGame::pressKey(int key) {
    if (purchaseBusy_) {
        return;
    }
    if (gameplay_ != nullptr) {
        if (levelActive()) {
            tutorial_->OnKeyDown(key);
        }
        gameplay_->OnKeyDown(key);
    }
    windows().press(key);
}

void gGame::releaseKey(int key) {
    if (purchaseBusy_) {
        return;
    }
    if (gameplay_ != nullptr) {
        gameplay_->OnKeyUp(key);
        if (levelActive()) {
            tutorial_->OnKeyUp(key);
        }
    }
    windows().release(key);
}

void gGame::movePointer() {
    if (purchaseBusy_) {
        return;
    }
    if (gameplay_ != nullptr) {
        gameplay_->OnMouseMove();
        if (levelActive()) {
            tutorial_->OnMouseMove();
        }
    }
    windows().pointerMove();
}

// Does nothing until running. It mutes both sound groups and saves on every pause. The game menu
// opens only for an active, not yet paused board whose process has not fully opened.
void gGame::pause() {
    if (state_ != GameState::Running) {
        return;
    }
    if (TAV::gSOUND_CATALOGUE != nullptr) {
        TAV::gSOUND_CATALOGUE->setVolume(kMusicGroup, 0.0f);
        TAV::gSOUND_CATALOGUE->setVolume(kSoundsGroup, 0.0f);
    }
    // A finished board has nothing left to pause; its own sequence runs on.
    if (levelActive() && gameplay_->paused == 0 && gameplay_->process.OpenedShare() < 1.0) {
        gameplay_->Pause();
        windows().open(kGameMenuWindow, false);
    }
    SaveAll();
}

void gGame::resume() {
    if (state_ != GameState::Running) {
        return;
    }
    if (currentPlayer_ == nullptr) {
        // With no profile, the volumes of a default-made gPlayer are applied.
        applyVolumes(TAV::gPlayer());
        return;
    }
    applyVolumes(*currentPlayer_);
    currentPlayer_->RefreshHearts();
}

// Needs a trophy, a current profile and the game objects; otherwise nothing is shown.
void gGame::ShowTrophy(TAV::gTrophy* trophy) {
    if (trophy != nullptr && currentPlayer_ != nullptr && gameObjects != nullptr) {
        showTrophy(*trophy, currentPlayer_->statistics, trophyQueue_, *gameObjects->trophies,
                   static_cast<int>(packDescriptions_.size()));
    }
}

}  // namespace game
