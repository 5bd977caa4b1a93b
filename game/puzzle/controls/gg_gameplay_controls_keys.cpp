// The gameplay controls from the keyboard: each key does what a click on its
// control does, under the same blocks, and tells the listeners the same.
#include "game/puzzle/controls/gg_gameplay_controls.h"

namespace game {

int GG_GAMEPLAY_CONTROLS::UseHintKey() {
    if (hintButton.Use() != 0) {
        return kControlTaken;
    }
    // With no hint left the store button stands in the hint's place.
    if (storeButton.Use() != 0) {
        tellListeners(&cControlDelegate::OnStorePressed);
        return kControlTaken;
    }
    return 0;
}

int GG_GAMEPLAY_CONTROLS::SwitchToolKey() {
    if (toolSwitchBlocked || toolSwitch == nullptr) {
        return 0;
    }
    toolSwitch->setChecked(!toolSwitch->isChecked(), false);
    tellListeners(&cControlDelegate::OnToolSwitched);
    return kControlTaken;
}

void GG_GAMEPLAY_CONTROLS::PauseKey() {
    pauseButton.Use();
    tellListeners(&cControlDelegate::OnPausePressed);
}

int GG_GAMEPLAY_CONTROLS::DropOnResetKey() {
    if (resetSelection.disabled != 0 || !resetSelection.armed || resetSelection.host == nullptr) {
        return 0;
    }
    resetSelection.host->CancelSelection();
    tellListeners(&cControlDelegate::OnSelectionReset);
    return kControlTaken;
}

}  // namespace game
