// GG_WINDOW_GAME_MENU: the pause menu's answers.
#include "game/shell/screens/finish_pause/gg_window_game_menu.h"

#include "engine/gui/controls/tc_gui_button5.h"
#include "game/shell/app/g_game.h"
#include "game/shell/screens/finish_pause/level_exit.h"
#include "game/shell/screens/finish_pause/level_session.h"
#include "game/shell/screens/finish_pause/restart_rule.h"

namespace game {

namespace {

// Runs only after a yes to the restart question. The hearts check saves the profiles first when a
// refill is running, then the level restarts and the pause menu is hidden with the immediate flag
// false.
void restartFromMenu() {
    checkHeartsBeforeLeaving();
    restartLevel();
    gGAME->screens().hideWindow(kGameMenuWindow, false);
}

// Runs only after a yes to the leave question: saves the profiles if hearts are refilling, then
// fades to the current pack's level list (or the pack pages), hiding the pause menu behind the
// fade.
void leaveFromMenu() {
    checkHeartsBeforeLeaving();
    leaveLevelToLevels(kGameMenuWindow);
}

}  // namespace

void GG_WINDOW_GAME_MENU::onShowStarted() {
    // The restart button may be missing from the layout or may not be a TC_GUI_BUTTON5; then the
    // menu shows without changing it.
    auto* restart = dynamic_cast<TAV::TC_GUI_BUTTON5*>(findById(kPauseRestartId));
    if (restart == nullptr) {
        return;
    }
    // In a hearts edition a restart needs at least one heart: a count of 0 disables the button and
    // a count of 1 enables it. Without hearts it is always enabled.
    const bool allowed = pauseRestartAllowed(gGAME->edition().heart, gGAME->profiles().current());
    restart->setEnabled(allowed);
    // The drawn state follows the same answer as the enabled flag.
    restart->setState(allowed ? TAV::kButtonNormal : TAV::kButtonDisabled);
}

int GG_WINDOW_GAME_MENU::onControlEvent(int id) {
    switch (id) {
        case kPauseResumeId:
            hide(false);
            level_session::resume();
            return 1;
        case kPauseRestartId:
            // When "Confirm_Restart_Level" is not a known window, "Confirm_Restart_In_Finish"
            // opens instead; the restart itself waits for the yes.
            askThen("Confirm_Restart_Level", "Confirm_Restart_In_Finish", &restartFromMenu);
            return 1;
        case kPauseLeaveId:
            askThen("Confirm_Close_Lvl", "Confirm_Close_Lvl", &leaveFromMenu);
            return 1;
        case kPauseOptionsId:
            gGAME->screens().openOptions();
            return 1;
        case kPauseShopId:
            gGAME->screens().openWindow("Shop", false);
            return 1;
        default:
            // Ids handled here return 1 and any other id returns 0.
            return 0;
    }
}

}  // namespace game
