// The shell's screen changes by window name and the fade between screens.
#include "game/shell/app/screen_flow.h"

#include <array>

#include "engine/gui/windows/g_window_manager.h"
#include "game/shell/config/g_edition_settings.h"
#include "game/shell/app/game_objects.h"

namespace game {

namespace {

// These are the menu frame plus the level title and list, which closeLevelScreens hides
// immediately, one by one.
constexpr std::array kLevelScreens{"Back", "Level_Title", "Levels", "Sumie", "Stars", "Heart", "Packs_Menu"};
// The frame windows that carry a level start's hidden callback, in the order tried.
constexpr std::array kFrameCounters{"Sumie", "Stars", "Heart", "Packs_Menu"};

// This is null until the game objects exist. Every helper below then returns null or does nothing.
TAV::G_WINDOW_MANAGER* windows() {
    return gameObjects != nullptr ? gameObjects->windows.get() : nullptr;
}

}  // namespace

TAV::G_WINDOW* ScreenFlow::findWindow(std::string_view name) const {
    // find looks up a window whether or not it is open. hideWindow instead uses findOpen, so it
    // acts only on open windows.
    return windows() != nullptr ? windows()->find(name) : nullptr;
}

TAV::G_WINDOW* ScreenFlow::openWindow(std::string_view name, bool immediate) {
    return windows() != nullptr ? windows()->open(name, immediate) : nullptr;
}

void ScreenFlow::hideWindow(std::string_view name, bool immediate) {
    TAV::G_WINDOW* window = windows() != nullptr ? windows()->findOpen(name) : nullptr;
    if (window != nullptr) {
        window->hide(immediate);
    }
}

void ScreenFlow::openTitle() {
    // The title and its top layer open together. closeTitle hides both immediately.
    openWindow(kTitleWindow, false);
    openWindow(kTitleTopWindow, false);
}

void ScreenFlow::closeTitle() {
    hideWindow(kTitleWindow, true);
    hideWindow(kTitleTopWindow, true);
}

void ScreenFlow::openMenuFrame() {
    openWindow("Back", true);
    openWindow("Packs_Menu", true);
    openWindow("Sumie", true);
    openWindow("Stars", true);
    // "Heart" opens only in heart editions. Elsewhere, closing the level screens finds it closed
    // and skips it.
    if (edition_.heart) {
        openWindow("Heart", true);
    }
}

void ScreenFlow::openPacks() {
    // The packs screen opens on top of the menu frame.
    openMenuFrame();
    openWindow("Pack_Title", true);
    openWindow("Packs", true);
}

void ScreenFlow::openLevels(int packId, bool immediate) {
    openMenuFrame();
    // Told before it opens, so that its way in already shows the pack.
    if (auto* levels = dynamic_cast<PackShowingScreen*>(findWindow("Levels"))) {
        levels->showPack(packId);
    }
    openWindow("Level_Title", immediate);
    openWindow("Levels", immediate);
}

void ScreenFlow::closeLevelScreens() {
    // Windows that are already closed are skipped, so this can run whatever is open.
    for (const char* name : kLevelScreens) {
        hideWindow(name, true);
    }
}

void ScreenFlow::closeLevelScreensThen(TAV::gPages* pages, TAV::UserCallback<void()>::Function callback) {
    TAV::G_WINDOW* carrier = nullptr;
    // The first open window in this order wins. For example, with both "Sumie" and "Stars" open,
    // "Sumie" carries the callback.
    for (const char* name : kFrameCounters) {
        carrier = windows() != nullptr ? windows()->findOpen(name) : nullptr;
        if (carrier != nullptr) {
            break;
        }
    }
    // If none of them is open, the callback is never stored, so it never runs; the screens still
    // close.
    if (carrier != nullptr) {
        carrier->hidden = {callback, pages};
    }
    // The callback is stored before hiding, so that the hide which follows carries it.
    closeLevelScreens();
}

void ScreenFlow::openTrophies() {
    if (windows() != nullptr) {
        // Windows are refreshed before the trophy screens open, so they show the current state.
        windows()->refreshAll();
    }
    openWindow("Trophy_Title", false);
    openWindow("Trophy", false);
}

void ScreenFlow::closeTrophies(bool immediate) {
    hideWindow("Trophy_Title", immediate);
    hideWindow("Trophy", immediate);
}

void ScreenFlow::openOptions() {
    openWindow("Options", false);
}

void ScreenFlow::fadeTransition(void (*whenCovered)(void* userData), void* userData) {
    TAV::G_WINDOW* cover = openWindow(kFadeTransitionWindow, false);
    if (cover == nullptr) {
        // Without the cover window, nothing is stored and the callback runs synchronously.
        whenCovered(userData);
        return;
    }
    // A single set of fields holds the fade. A second call before the cover is shown replaces the
    // pending callback.
    cover_ = cover;
    whenCovered_ = whenCovered;
    coveredUserData_ = userData;
    cover->shown = {&ScreenFlow::swapUnderCover, this};
}

void ScreenFlow::swapUnderCover(void* flow) {
    auto& self = *static_cast<ScreenFlow*>(flow);
    TAV::G_WINDOW* cover = self.cover_;
    // The hook and the stored state are cleared before the callback runs, so each fade calls it at
    // most once.
    cover->shown = {};
    void (*whenCovered)(void*) = self.whenCovered_;
    void* userData = self.coveredUserData_;
    self.cover_ = nullptr;
    self.whenCovered_ = nullptr;
    self.coveredUserData_ = nullptr;
    if (whenCovered != nullptr) {
        whenCovered(userData);
    }
    // The cover is hidden only after the screens have been swapped beneath it.
    cover->hide(false);
}

void ScreenFlow::fadeThen(std::function<void()> whenFaded) {
    // The function is kept in a member until the cover is up. A later fadeThen before that
    // replaces it.
    whenFadedOut_ = std::move(whenFaded);
    fadeTransition(&ScreenFlow::runFadedAction, this);
}

void ScreenFlow::runFadedAction(void* flow) {
    // The stored function is not cleared after it runs.
    static_cast<ScreenFlow*>(flow)->whenFadedOut_();
}

}  // namespace game
