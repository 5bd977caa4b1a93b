// TC_GUI_CHECKBOX5: a check box of five frames (normal, hovered, pressed,
// check mark, unused). Checked, it draws the mark over the frame that its
// hover and press give.
#pragma once

#include "engine/gui/controls/gui_quad_control.h"
#include "engine/gui/controls/tc_gui_checkbox_interface.h"
#include "engine/gui/controls/tc_hit_area.h"

namespace TAV {

enum CheckBoxState : int {
    kCheckBoxUnchecked = 0,
    kCheckBoxHovered = 1,
    kCheckBoxPressing = 2,
    kCheckBoxChecked = 3,
};

class TC_GUI_CHECKBOX5 : public GuiQuadControl<TC_GUI_CHECKBOX_INTERFACE> {
public:
    TC_GUI_CHECKBOX5(int controlId, std::string textureName);

    TS_GUI_EVENT* onRelease() override;
    TS_GUI_EVENT* onPress() override;
    TS_GUI_EVENT* onPointerMove() override;
    void draw() override;
    void setSize(int width, int height) override;
    void acquireResources() override;
    bool isChecked() const override { return state == kCheckBoxChecked; }
    void setChecked(bool checked, bool immediate) override;
    // The hover look without the pointer: the keyboard's focus.
    void showHover(bool on);

    int state = kCheckBoxUnchecked;
    bool checkedHover = false;
    bool pressed = false;
    TC_HIT_AREA hitArea;

private:
    void setState(int newState);
    void showFrame(int frame);
    int underlayFrame() const;
    TS_GUI_EVENT* pointerOutside();
};

}  // namespace TAV
