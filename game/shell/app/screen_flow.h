// ScreenFlow: the screens the shell opens and closes by window name (title,
// menu frame, packs, levels, trophies, options) and the fade that swaps
// screens under a full-screen cover.
#pragma once

#include <functional>
#include <string_view>

#include "engine/gui/windows/g_window_callback.h"

namespace TAV {
class G_WINDOW;
class gPages;
class gTrophy;
}  // namespace TAV

namespace game {

class gEditionSettings;

// Names of the windows the shell itself opens and closes.
inline constexpr const char* kFadeTransitionWindow = "Fade_Transition";
inline constexpr const char* kTitleWindow = "Title";
inline constexpr const char* kTitleTopWindow = "Title_Top";
inline constexpr const char* kPlayersWindow = "Players";
inline constexpr const char* kPlayersEditBoxWindow = "Players_EditBox";
inline constexpr const char* kGameMenuWindow = "GP_Menu";
inline constexpr const char* kTrophyGetWindow = "Trophy_Get";

// The levels screen implements this to learn which pack it shows.
class PackShowingScreen {
public:
    virtual ~PackShowingScreen() = default;
    virtual void showPack(int packId) = 0;
};

// The trophy announcement window implements this to learn which trophy it shows.
class TrophyShowingScreen {
public:
    virtual ~TrophyShowingScreen() = default;
    virtual void showTrophy(TAV::gTrophy& trophy) = 0;
};

class ScreenFlow {
public:
    explicit ScreenFlow(const gEditionSettings& edition) : edition_(edition) {}
    ScreenFlow(const ScreenFlow&) = delete;
    ScreenFlow& operator=(const ScreenFlow&) = delete;

    // Null (or nothing done) when the window list lacks the name.
    TAV::G_WINDOW* findWindow(std::string_view name) const;
    TAV::G_WINDOW* openWindow(std::string_view name, bool immediate);
    void hideWindow(std::string_view name, bool immediate);

    void openTitle();
    void closeTitle();
    void openMenuFrame();
    void openPacks();
    // The levels screen is told the pack through its window's own operation.
    void openLevels(int packId, bool immediate);
    void closeLevelScreens();
    // As closeLevelScreens; `callback` (called with `pages`) becomes the
    // hidden callback of the first of "Sumie", "Stars", "Heart",
    // "Packs_Menu" that was open.
    void closeLevelScreensThen(TAV::gPages* pages, TAV::UserCallback<void()>::Function callback);
    void openTrophies();
    void closeTrophies(bool immediate);
    void openOptions();

    // Covers the screen with "Fade_Transition"; once covered `whenCovered`
    // runs (it swaps the screens immediately) and the cover goes away.
    // Without that window `whenCovered` runs at once.
    void fadeTransition(void (*whenCovered)(void* userData), void* userData = nullptr);
    // The same with a function the flow keeps until the cover is up.
    void fadeThen(std::function<void()> whenFaded);

private:
    static void swapUnderCover(void* flow);
    static void runFadedAction(void* flow);

    const gEditionSettings& edition_;
    // One fade runs at a time: the cover is a single window.
    TAV::G_WINDOW* cover_ = nullptr;
    void (*whenCovered_)(void*) = nullptr;
    void* coveredUserData_ = nullptr;
    std::function<void()> whenFadedOut_;
};

}  // namespace game
