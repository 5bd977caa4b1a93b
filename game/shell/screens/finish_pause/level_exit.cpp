// Questions, the heart check and the fades out of a level.
#include "game/shell/screens/finish_pause/level_exit.h"

#include "engine/gui/windows/g_window_confirm.h"
#include "game/puzzle/levels/pack_description.h"
#include "game/shell/g_game.h"
#include "game/shell/screens/finish_pause/level_session.h"

namespace game {

namespace {

void runOnYes(void* action, bool yes) {
    if (yes) {
        reinterpret_cast<void (*)()>(action)();
    }
}

void endLevel(const char* closing) {
    gGAME->hideWindow(closing, true);
    level_session::end();
    level_session::closeTutorial();
}

void showLevelsUnderCover(void* closing) {
    endLevel(static_cast<const char*>(closing));
    if (const PackDescription* pack = gGAME->currentPack()) {
        gGAME->OpenLevels(pack->id, true);
    } else {
        gGAME->OpenPacks();
    }
}

void showPacksUnderCover(void* closing) {
    endLevel(static_cast<const char*>(closing));
    gGAME->OpenPacks();
}

}  // namespace

bool askThen(const char* first, const char* fallback, void (*onYes)()) {
    TAV::G_WINDOW* window =
        gGAME->findWindow(first) != nullptr ? gGAME->openWindow(first, false) : gGAME->openWindow(fallback, false);
    auto* question = dynamic_cast<TAV::G_WINDOW_CONFIRM*>(window);
    if (question == nullptr) {
        return false;
    }
    question->resultCallback = {&runOnYes, reinterpret_cast<void*>(onYes)};
    return true;
}

void checkHeartsBeforeLeaving() {
    const GG_PLAYER* player = gGAME->currentPlayer();
    if (gGAME->edition().heart && player != nullptr && player->hearts.refilling != 0) {
        gGAME->SaveAll();
    }
}

void leaveLevelToLevels(const char* closing) {
    gGAME->FadeTransition(&showLevelsUnderCover, const_cast<char*>(closing));
}

void leaveLevelToPacks(const char* closing) {
    gGAME->FadeTransition(&showPacksUnderCover, const_cast<char*>(closing));
}

void restartLevel() {
    level_session::restart();
    level_session::startTutorialIfDue();
}

}  // namespace game
