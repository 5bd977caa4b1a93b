// The title screen: play and options need a profile first; quit asks.
#include "game/shell/screens/title/gg_window_title.h"

#include "engine/gui/windows/g_window_confirm.h"
#include "engine/runtime/tc_game.h"
#include "game/shell/app/g_game.h"
#include "game/shell/screens/title/profile_name_entry.h"

namespace game {

namespace {

void swapTitleForPacks(void*) {
    gGAME->screens().closeTitle();
    gGAME->screens().openPacks();
}

void fadeToPacks() {
    gGAME->screens().fadeTransition(&swapTitleForPacks);
}

void openOptions() {
    gGAME->screens().openOptions();
}

void endGameOnYes(void*, bool yes) {
    if (yes) {
        TAV::tcGAME->running = false;
    }
}

void askToQuit() {
    auto* question = dynamic_cast<TAV::G_WINDOW_CONFIRM*>(gGAME->screens().openWindow("Confirm_Exit", false));
    if (question != nullptr) {
        question->resultCallback = {&endGameOnYes, nullptr};
    }
}

// With a current profile at once; without, once a new one is made.
void withProfile(void (*action)()) {
    if (gGAME->profiles().current() != nullptr) {
        action();
    } else {
        askForFirstProfile(action);
    }
}

}  // namespace

int GG_WINDOW_TITLE::onControlEvent(int id) {
    switch (id) {
        case kTitlePlayId:
            withProfile(&fadeToPacks);
            return 1;
        case kTitleOptionsId:
            withProfile(&openOptions);
            return 1;
        case kTitleQuitId:
            askToQuit();
            return 1;
        default:
            return 0;
    }
}

}  // namespace game
