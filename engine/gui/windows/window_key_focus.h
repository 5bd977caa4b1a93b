// Keyboard focus among a window's buttons and check boxes: arrows or Tab
// move it (shown as the control's hover look), Enter presses the focused
// control, or the window's first button when none has the focus yet.
#pragma once

#include <vector>

#include "engine/gui/controls/tc_gui_object.h"

namespace TAV {

class WindowKeyFocus {
public:
    // The controls a key can reach, in document order: enabled, visible
    // buttons and check boxes that are not drawn disabled.
    static std::vector<TC_GUI_OBJECT*> reachable(TC_GUI_OBJECT& root);

    // One step forward or back, wrapping; false when nothing is reachable.
    bool move(TC_GUI_OBJECT& root, bool forward);
    // The control Enter presses: the focused one while reachable, else the
    // window's first button when it is reachable; null otherwise. A check
    // box is toggled here, as a click toggles it.
    TC_GUI_OBJECT* press(TC_GUI_OBJECT& root);
    // Forgets the focus (the window opened or closed).
    void clear() { focused_ = nullptr; }
    // Takes the focus's look away and forgets it (the focus went elsewhere).
    void drop(TC_GUI_OBJECT& root);
    const TC_GUI_OBJECT* focused() const { return focused_; }

private:
    TC_GUI_OBJECT* focused_ = nullptr;
};

}  // namespace TAV
