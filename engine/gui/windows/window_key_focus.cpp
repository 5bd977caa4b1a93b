// Which controls the keyboard reaches, moving the focus and pressing.
#include "engine/gui/windows/window_key_focus.h"

#include <algorithm>

#include "engine/gui/controls/tc_gui_button5.h"
#include "engine/gui/controls/tc_gui_checkbox5.h"
#include "engine/gui/controls/tc_gui_checkbox_interface.h"

namespace TAV {

namespace {

// A control counts as a button by its kind tag alone, so a button of any class is found here, not
// only a TC_GUI_BUTTON5.
bool isButton(const TC_GUI_OBJECT& control) {
    return control.kind == kGuiKindButton;
}

// Hidden controls never take keys. A TC_GUI_BUTTON5 takes them unless it is drawn disabled; any
// other control takes them only when it is a button by kind or implements the check box interface.
bool takesKeys(const TC_GUI_OBJECT& control) {
    if (!control.visible) {
        return false;
    }
    if (const auto* button = dynamic_cast<const TC_GUI_BUTTON5*>(&control)) {
        return button->state != kButtonDisabled;
    }
    return isButton(control) || dynamic_cast<const TC_GUI_CHECKBOX_INTERFACE*>(&control) != nullptr;
}

// A disabled control hides its whole subtree, as it does from the pointer.
void collect(TC_GUI_OBJECT& control, std::vector<TC_GUI_OBJECT*>& found) {
    // Depth-first in child order, a parent before its descendants, so the list follows document
    // order. A control that takes keys is still descended into.
    for (const std::unique_ptr<TC_GUI_OBJECT>& child : control.children) {
        if (!child->enabled) {
            continue;
        }
        if (takesKeys(*child)) {
            found.push_back(child.get());
        }
        collect(*child, found);
    }
}

// A depth-first search for the first control whose kind is button. Unlike collect it ignores the
// enabled and visible flags, so press checks the result against the reachable list.
TC_GUI_OBJECT* firstButton(TC_GUI_OBJECT& control) {
    for (const std::unique_ptr<TC_GUI_OBJECT>& child : control.children) {
        if (isButton(*child)) {
            return child.get();
        }
        if (TC_GUI_OBJECT* found = firstButton(*child)) {
            return found;
        }
    }
    return nullptr;
}

// The focus is shown as the hover look. A button loses hover only while it still shows hover, so a
// state set elsewhere, such as disabled, is left alone.
void showFocus(TC_GUI_OBJECT& control, bool on) {
    control.active = on;
    if (auto* button = dynamic_cast<TC_GUI_BUTTON5*>(&control)) {
        if (on) {
            button->setState(kButtonHovered);
        } else if (button->state == kButtonHovered) {
            button->setState(kButtonNormal);
        }
    } else if (auto* box = dynamic_cast<TC_GUI_CHECKBOX5*>(&control)) {
        box->showHover(on);
    }
}

}  // namespace

std::vector<TC_GUI_OBJECT*> WindowKeyFocus::reachable(TC_GUI_OBJECT& root) {
    std::vector<TC_GUI_OBJECT*> found;
    collect(root, found);
    return found;
}

bool WindowKeyFocus::move(TC_GUI_OBJECT& root, bool forward) {
    const std::vector<TC_GUI_OBJECT*> controls = reachable(root);
    if (controls.empty()) {
        return false;
    }
    // A focus that is no longer reachable (hidden, disabled or gone from the tree) counts as none,
    // so the step starts at the first control going forward or the last going back.
    const auto at = std::find(controls.begin(), controls.end(), focused_);
    const int count = static_cast<int>(controls.size());
    int next = forward ? 0 : count - 1;
    if (at != controls.end()) {
        const int index = static_cast<int>(at - controls.begin());
        // Adding count - 1 steps back without going negative: with 4 controls and the focus at 0,
        // going back gives (0 + 3) % 4 = 3.
        next = (index + (forward ? 1 : count - 1)) % count;
        showFocus(**at, false);
    }
    focused_ = controls[static_cast<size_t>(next)];
    showFocus(*focused_, true);
    return true;
}

void WindowKeyFocus::drop(TC_GUI_OBJECT& root) {
    const std::vector<TC_GUI_OBJECT*> controls = reachable(root);
    // The hover look is removed only from a control that is still reachable; any other focus is
    // just forgotten.
    if (std::find(controls.begin(), controls.end(), focused_) != controls.end()) {
        showFocus(*focused_, false);
    }
    focused_ = nullptr;
}

TC_GUI_OBJECT* WindowKeyFocus::press(TC_GUI_OBJECT& root) {
    const std::vector<TC_GUI_OBJECT*> controls = reachable(root);
    TC_GUI_OBJECT* target = nullptr;
    if (std::find(controls.begin(), controls.end(), focused_) != controls.end()) {
        target = focused_;
    } else if (TC_GUI_OBJECT* first = firstButton(root);
               std::find(controls.begin(), controls.end(), first) != controls.end()) {
        // The first button is the window's own answer (OK, Yes, Play); while
        // it is disabled (a name not yet typed) Enter waits too.
        target = first;
    }
    // A dynamic_cast of a null target yields null, so when no control is found nothing is toggled
    // and null is returned.
    if (auto* checkBox = dynamic_cast<TC_GUI_CHECKBOX_INTERFACE*>(target)) {
        checkBox->setChecked(!checkBox->isChecked(), false);
        // The new state drops the hover look; the focus keeps it.
        showFocus(*checkBox, checkBox == focused_);
    }
    return target;
}

}  // namespace TAV
