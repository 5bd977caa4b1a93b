// GGButtonControl: a gameplay control whose look is a five-frame button read
// from the first "BUTTON5" child of its file, parented to the control.
#pragma once

#include <string_view>

#include "engine/gui/controls/tc_gui_button5.h"
#include "engine/gui/controls/tc_gui_form.h"
#include "game/puzzle/controls/gg_base_control.h"

namespace game {

class GGButtonControl : public GG_BASE_CONTROL {
public:
    void Draw() override;
    int Update() override;
    int OnMouseMove() override;
    void LoadResources() override;
    void ReleaseResources() override;

    TAV::TC_GUI_FORM form;
    TAV::TC_GUI_BUTTON5* button = nullptr;

protected:
    // The common part and the button of a control's document element.
    void ReadButton(pugi::xml_node root);
    // True when the pass produced this event from the button.
    static bool reports(const TAV::TS_GUI_EVENT* event, int eventCode);
};

}  // namespace game
