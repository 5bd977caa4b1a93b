// The gameplay scene's keyboard: arrows move the board's cell cursor (with
// Shift held they select a line, applied when Shift goes up), Space or Enter
// uses the current tool on the cursor's cell and X the other one, Tab
// switches the tool, H uses a hint and Escape drops a keyboard line on the
// reset tray or, without one, opens the pause menu.
#include "engine/runtime/key_codes.h"
#include "engine/runtime/tc_input.h"
#include "game/puzzle/gameplay/gg_gameplay.h"

namespace game {

using namespace TAV;

namespace {

bool shiftDown() {
    return tcINPUT != nullptr && tcINPUT->down(kKeyShift);
}

}  // namespace

bool GG_GAMEPLAY::IsPointerButton(int key) {
    return key == kMouseLeft || key == kMouseRight || key == kMouseMiddle;
}

int GG_GAMEPLAY::OnBoardKeyDown(int key) {
    switch (key) {
        case kKeyArrowLeft:
            return process.MoveCursor(0, -1, shiftDown());
        case kKeyArrowRight:
            return process.MoveCursor(0, 1, shiftDown());
        case kKeyArrowUp:
            return process.MoveCursor(-1, 0, shiftDown());
        case kKeyArrowDown:
            return process.MoveCursor(1, 0, shiftDown());
        case kKeySpace:
        case kKeyEnter:
            return process.UseCursorCell(false);
        case letterKey('X'):
            return process.UseCursorCell(true);
        case kKeyTab:
            return controls.SwitchToolKey();
        case letterKey('H'):
            return controls.UseHintKey();
        case kKeyEscape:
            return EscapeKey();
        default:
            return 0;
    }
}

int GG_GAMEPLAY::OnBoardKeyUp(int key) {
    return key == kKeyShift ? process.EndKeyboardLine() : 0;
}

int GG_GAMEPLAY::EscapeKey() {
    if (!process.KeyboardLineActive()) {
        controls.PauseKey();
        return kEventTaken;
    }
    // A line dropped while the tray is blocked still opens nothing.
    if (controls.DropOnResetKey() == 0) {
        CancelSelection();
    }
    return kEventTaken;
}

}  // namespace game
