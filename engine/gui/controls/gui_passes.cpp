// The four passes through a control tree: children first, first answer wins,
// and the active-flag bookkeeping after a child answered.
#include "engine/gui/controls/tc_gui_object.h"

#include "engine/runtime/tc_input.h"

namespace TAV {

namespace {

using Handler = TS_GUI_EVENT* (TC_GUI_OBJECT::*)();

// The update pass clears only the siblings before the answering child; the
// input passes clear all the other siblings.
enum class SiblingReset { EarlierOnly, AllOthers };

bool takesFocus(int eventCode) {
    return eventCode == kGuiEventFocus || eventCode == kGuiEventPressed || eventCode == kGuiEventClicked ||
           eventCode == kGuiEventFocusOther;
}

void storePointer(TC_GUI_OBJECT& control) {
    if (tcINPUT != nullptr) {
        control.pointerX = static_cast<float>(tcINPUT->position().x);
        control.pointerY = static_cast<float>(tcINPUT->position().y);
    }
}

void resetSiblings(TC_GUI_OBJECT& control, size_t answering, SiblingReset reset) {
    control.active = true;
    const size_t end = reset == SiblingReset::EarlierOnly ? answering : control.children.size();
    for (size_t i = 0; i < end; ++i) {
        if (i != answering) {
            control.children[i]->setActive(false);
        }
    }
}

TS_GUI_EVENT* runPass(TC_GUI_OBJECT& control, Handler handler, SiblingReset reset, bool storesPointer) {
    if (!control.enabled) {
        return nullptr;
    }
    if (storesPointer) {
        storePointer(control);
    }
    // Children may be added by a handler: index, not iterators.
    for (size_t i = 0; i < control.children.size(); ++i) {
        TS_GUI_EVENT* answer = runPass(*control.children[i], handler, reset, storesPointer);
        if (answer != nullptr) {
            if (takesFocus(answer->event)) {
                resetSiblings(control, i, reset);
            }
            return answer;
        }
    }
    return (control.*handler)();
}

}  // namespace

TS_GUI_EVENT* runUpdatePass(TC_GUI_OBJECT& control) {
    return runPass(control, &TC_GUI_OBJECT::update, SiblingReset::EarlierOnly, false);
}

TS_GUI_EVENT* runReleasePass(TC_GUI_OBJECT& control) {
    return runPass(control, &TC_GUI_OBJECT::onRelease, SiblingReset::AllOthers, false);
}

TS_GUI_EVENT* runPressPass(TC_GUI_OBJECT& control) {
    return runPass(control, &TC_GUI_OBJECT::onPress, SiblingReset::AllOthers, false);
}

TS_GUI_EVENT* runPointerMovePass(TC_GUI_OBJECT& control) {
    return runPass(control, &TC_GUI_OBJECT::onPointerMove, SiblingReset::AllOthers, true);
}

}  // namespace TAV
