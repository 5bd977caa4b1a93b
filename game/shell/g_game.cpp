// gGame's screen changes by window name and its small shared helpers.
#include "game/shell/g_game.h"

#include <array>

#include "engine/audio/g_sound_catalogue.h"
#include "engine/gui/windows/g_window_manager.h"
#include "engine/resources/localisation_table.h"
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "game/puzzle/tutorial/gg_tutorial.h"
#include "game/shell/game_objects.h"

namespace game {

// Starts null; this file only defines it.
gGame* gGAME = nullptr;

namespace {

// The windows CloseLevelScreens hides, in this order: the menu frame OpenMenuFrame opens plus the
// level title and list. "Pack_Title" and "Packs" are not among them.
constexpr std::array kLevelScreens{"Back", "Level_Title", "Levels", "Sumie", "Stars", "Heart", "Packs_Menu"};
// The frame windows that carry a level start's hidden callback, in the order tried.
constexpr std::array kFrameCounters{"Sumie", "Stars", "Heart", "Packs_Menu"};

// Yields null when the game objects do not exist, so every helper below checks the result before
// use.
TAV::G_WINDOW_MANAGER* windows() {
    return gameObjects != nullptr ? gameObjects->windows.get() : nullptr;
}

// Holds the fade's callback and its argument from FadeTransition until the cover is shown. The
// cover's shown callback carries only the cover window as its data.
struct FadeRequest {
    void (*whenCovered)(void*) = nullptr;
    void* userData = nullptr;
};

// One fade runs at a time: the cover is a single window.
FadeRequest pendingFade;

// Runs as the cover's shown callback. It clears that callback first, so a later showing of the
// cover does not repeat the swap. It copies and empties pendingFade before calling whenCovered, so
// a FadeTransition started inside whenCovered keeps its own request. Only then does it hide the
// cover, not immediately.
void swapUnderCover(void* coverWindow) {
    auto* cover = static_cast<TAV::G_WINDOW*>(coverWindow);
    cover->shown = {};
    const FadeRequest request = pendingFade;
    pendingFade = {};
    if (request.whenCovered != nullptr) {
        request.whenCovered(request.userData);
    }
    cover->hide(false);
}

}  // namespace

gGame::gGame() = default;
gGame::~gGame() = default;

// Looks through every window in the list, open or not. hideWindow instead uses findOpen.
TAV::G_WINDOW* gGame::findWindow(std::string_view name) const {
    return windows() != nullptr ? windows()->find(name) : nullptr;
}

// Returns what the manager's open returns, and null when there is no window manager.
TAV::G_WINDOW* gGame::openWindow(std::string_view name, bool immediate) {
    return windows() != nullptr ? windows()->open(name, immediate) : nullptr;
}

// Acts only on a window that is open; a closed or unknown name is ignored.
void gGame::hideWindow(std::string_view name, bool immediate) {
    TAV::G_WINDOW* window = windows() != nullptr ? windows()->findOpen(name) : nullptr;
    if (window != nullptr) {
        window->hide(immediate);
    }
}

// Empty text when the game objects do not exist.
std::u16string gGame::text(std::string_view key) const {
    return gameObjects != nullptr ? gameObjects->strings->wideText(key) : std::u16string();
}

// Every sound goes to kSoundsGroup; without a sound catalogue nothing plays.
void gGame::playSound(std::string_view name) const {
    if (TAV::gSOUND_CATALOGUE != nullptr) {
        TAV::gSOUND_CATALOGUE->play(kSoundsGroup, name);
    }
}

void gGame::OpenTitle() {
    openWindow(kTitleWindow, false);
    openWindow(kTitleTopWindow, false);
}

// The title opens animated (not immediate) but closes at once.
void gGame::CloseTitle() {
    hideWindow(kTitleWindow, true);
    hideWindow(kTitleTopWindow, true);
}

// The frame is always opened immediately; "Heart" only when the edition uses hearts.
void gGame::OpenMenuFrame() {
    openWindow("Back", true);
    openWindow("Packs_Menu", true);
    openWindow("Sumie", true);
    openWindow("Stars", true);
    if (edition().heart) {
        openWindow("Heart", true);
    }
}

void gGame::OpenPacks() {
    OpenMenuFrame();
    openWindow("Pack_Title", true);
    openWindow("Packs", true);
}

// `immediate` applies only to the level title and list; the frame beneath them opens at once
// regardless.
void gGame::OpenLevels(int packId, bool immediate) {
    OpenMenuFrame();
    // Told before it opens, so that its way in already shows the pack.
    if (auto* levels = dynamic_cast<PackShowingScreen*>(findWindow("Levels"))) {
        levels->showPack(packId);
    }
    openWindow("Level_Title", immediate);
    openWindow("Levels", immediate);
}

// "Heart" is hidden too even when it was never opened; hideWindow simply finds nothing open.
void gGame::CloseLevelScreens() {
    for (const char* name : kLevelScreens) {
        hideWindow(name, true);
    }
}

// Looks for the first open counter window in kFrameCounters order. It sets the callback on that
// window before CloseLevelScreens hides it. When none of the four is open, no callback is
// attached.
void gGame::CloseLevelScreensThen(TAV::gPages* pages, TAV::UserCallback<void()>::Function callback) {
    TAV::G_WINDOW* carrier = nullptr;
    for (const char* name : kFrameCounters) {
        carrier = windows() != nullptr ? windows()->findOpen(name) : nullptr;
        if (carrier != nullptr) {
            break;
        }
    }
    if (carrier != nullptr) {
        carrier->hidden = {callback, pages};
    }
    CloseLevelScreens();
}

// Every window is refreshed before the two trophy windows open.
void gGame::OpenTrophies() {
    if (windows() != nullptr) {
        windows()->refreshAll();
    }
    openWindow("Trophy_Title", false);
    openWindow("Trophy", false);
}

void gGame::CloseTrophies(bool immediate) {
    hideWindow("Trophy_Title", immediate);
    hideWindow("Trophy", immediate);
}

void gGame::OpenOptions() {
    openWindow("Options", false);
}

// When the cover cannot be opened, whenCovered runs at once. Otherwise the request waits in the
// single pendingFade slot until the cover is shown. A second call before then replaces the first
// request.
void gGame::FadeTransition(void (*whenCovered)(void* userData), void* userData) {
    TAV::G_WINDOW* cover = openWindow(kFadeTransitionWindow, false);
    if (cover == nullptr) {
        whenCovered(userData);
        return;
    }
    pendingFade = {whenCovered, userData};
    cover->shown = {&swapUnderCover, cover};
}

}  // namespace game
