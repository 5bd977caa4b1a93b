// The button part shared by the pause and store controls.
#include "game/puzzle/controls/gg_button_control.h"

#include "engine/gui/reader/tc_gui_reader.h"
#include "engine/resources/xml_values.h"

namespace game {

using namespace TAV;

// Gives the pause and store controls a single button that is read from the control's file, hosted
// in a form whose root follows the control's transform, and drawn, updated and fed pointer moves
// only when it was built. Resource loading and release extend the base control's and are skipped
// when already in that state.
void GGButtonControl::ReadButton(pugi::xml_node root) {
    ReadCommon(root);
    // Emptied first so re-reading never leaves a stale button behind.
    form.clear();
    button = nullptr;
    form.root->transform.parent = &transform;
    std::unique_ptr<TC_GUI_OBJECT> control = readControl(childByName(root, "BUTTON5"));
    // Any other control in that place is refused: the control has no button.
    if (auto* built = dynamic_cast<TC_GUI_BUTTON5*>(control.get())) {
        button = built;
        form.attach(*form.root, std::move(control));
        form.rebuildDrawLevels();
    }
}

bool GGButtonControl::reports(const TS_GUI_EVENT* event, int eventCode) {
    return event != nullptr && event->event == eventCode;
}

void GGButtonControl::Draw() {
    GG_BASE_CONTROL::Draw();
    if (button != nullptr) {
        form.draw();
    }
}

int GGButtonControl::Update() {
    GG_BASE_CONTROL::Update();
    if (button != nullptr) {
        form.update();
    }
    return 0;
}

int GGButtonControl::OnMouseMove() {
    if (button != nullptr) {
        form.pointerMove();
    }
    return 0;
}

void GGButtonControl::LoadResources() {
    // Checked again here because the base call alone would not stop the form from acquiring its
    // resources a second time.
    if (resourcesLoaded) {
        return;
    }
    GG_BASE_CONTROL::LoadResources();
    if (button != nullptr) {
        form.acquireResources();
    }
}

void GGButtonControl::ReleaseResources() {
    // Same guard for release, so the form is released only once.
    if (!resourcesLoaded) {
        return;
    }
    GG_BASE_CONTROL::ReleaseResources();
    if (button != nullptr) {
        form.releaseResources();
    }
}

}  // namespace game
