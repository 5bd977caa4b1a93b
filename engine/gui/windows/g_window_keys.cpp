// A window from the keyboard: arrows or Tab move the focus among its buttons
// and check boxes (Shift+Tab back), Enter presses, Escape presses the control
// its description names as "_back". A key the window cannot use is left to
// the windows below.
#include "engine/gui/windows/g_window.h"

#include "engine/runtime/key_codes.h"
#include "engine/runtime/tc_input.h"

namespace TAV {

namespace {

// Left and Right move a typing caret, not the focus.
bool typingInto(const TC_GUI_OBJECT& control) {
    for (const std::unique_ptr<TC_GUI_OBJECT>& child : control.children) {
        if ((child->kind == kGuiKindLineBox && child->active) || typingInto(*child)) {
            return true;
        }
    }
    return false;
}

int taken(bool acted) {
    return acted ? kWindowInputTaken : kWindowInputIgnored;
}

}  // namespace

int G_WINDOW::onNavigationKey(int key) {
    TC_GUI_OBJECT& root = *form.root;
    switch (key) {
        case kKeyTab:
            return taken(keyFocus.move(root, tcINPUT == nullptr || !tcINPUT->down(kKeyShift)));
        case kKeyArrowDown:
            return taken(arrowKeys && keyFocus.move(root, true));
        case kKeyArrowUp:
            return taken(arrowKeys && keyFocus.move(root, false));
        case kKeyArrowRight:
        case kKeyArrowLeft:
            return taken(arrowKeys && !typingInto(root) && keyFocus.move(root, key == kKeyArrowRight));
        case kKeyEnter:
            if (!arrowKeys && keyFocus.focused() == nullptr) {
                return kWindowInputIgnored;
            }
            if (const TC_GUI_OBJECT* control = keyFocus.press(root)) {
                reactToClick(control->id(), true);
                return kWindowInputTaken;
            }
            return kWindowInputIgnored;
        case kKeyEscape:
            return pressBack();
        default:
            return kWindowInputIgnored;
    }
}

int G_WINDOW::pressBack() {
    const TC_GUI_OBJECT* back = backControl != kNoBackControl ? findById(backControl) : nullptr;
    if (back == nullptr || !back->enabled) {
        return kWindowInputIgnored;
    }
    reactToClick(backControl, true);
    return kWindowInputTaken;
}

}  // namespace TAV
