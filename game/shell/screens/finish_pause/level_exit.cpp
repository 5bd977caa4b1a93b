// Questions, the heart check and the fades out of a level.
#include "game/shell/screens/finish_pause/level_exit.h"

#include "engine/gui/windows/g_window_confirm.h"
#include "game/puzzle/levels/pack_description.h"
#include "game/shell/app/g_game.h"
#include "game/shell/screens/finish_pause/level_session.h"

namespace game {

namespace {

// Adapts the confirm window's callback (a context pointer plus yes/no) to askThen's plain
// function. The function pointer travels as the void* context and is cast back here, and a no does
// nothing.
void runOnYes(void* action, bool yes) {
    if (yes) {
        reinterpret_cast<void (*)()>(action)();
    }
}

// Hides the window that started the exit with the immediate flag, unloads the level and releases
// its resources, then closes the tutorial.
void endLevel(const char* closing) {
    gGAME->screens().hideWindow(closing, true);
    level_session::end();
    level_session::closeTutorial();
}

// `closing` is the window name handed to fadeTransition. Without a current pack the pack pages
// show instead of a level list.
void showLevelsUnderCover(void* closing) {
    endLevel(static_cast<const char*>(closing));
    if (const PackDescription* pack = gGAME->currentPack()) {
        gGAME->screens().openLevels(pack->id, true);
    } else {
        gGAME->screens().openPacks();
    }
}

void showPacksUnderCover(void* closing) {
    endLevel(static_cast<const char*>(closing));
    gGAME->screens().openPacks();
}

}  // namespace

bool askThen(const char* first, const char* fallback, void (*onYes)()) {
    // findWindow only chooses the name: when `first` is not known, the fallback opens.
    TAV::G_WINDOW* window = gGAME->screens().findWindow(first) != nullptr
                                ? gGAME->screens().openWindow(first, false)
                                : gGAME->screens().openWindow(fallback, false);
    auto* question = dynamic_cast<TAV::G_WINDOW_CONFIRM*>(window);
    if (question == nullptr) {
        return false;
    }
    // The callback is installed only when the opened window is a confirm window; otherwise the
    // result is false and onYes never runs.
    question->resultCallback = {&runOnYes, reinterpret_cast<void*>(onYes)};
    return true;
}

void checkHeartsBeforeLeaving() {
    const GG_PLAYER* player = gGAME->profiles().current();
    // Saves only in a hearts edition while a refill is running (refilling non-zero). Without a
    // profile nothing is saved.
    if (gGAME->edition().heart && player != nullptr && player->hearts.refilling != 0) {
        gGAME->profiles().saveAll();
    }
}

void leaveLevelToLevels(const char* closing) {
    // The name is passed as a mutable void*; showLevelsUnderCover only reads it.
    gGAME->screens().fadeTransition(&showLevelsUnderCover, const_cast<char*>(closing));
}

void leaveLevelToPacks(const char* closing) {
    gGAME->screens().fadeTransition(&showPacksUnderCover, const_cast<char*>(closing));
}

// The scene restarts first, then the application object is asked for the tutorial; each step does
// nothing when its object is missing.
void restartLevel() {
    level_session::restart();
    level_session::startTutorialIfDue();
}

}  // namespace game
