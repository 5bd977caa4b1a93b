// TC_GUI_BUTTON5: the button of every screen. Its texture holds five frames
// side by side (normal, hovered, pressed, unused, disabled); the state is
// also the frame shown. It hit-tests its own mesh.
#pragma once

#include "engine/gui/controls/gui_quad_control.h"
#include "engine/gui/controls/tc_gui_object.h"

namespace TAV {

enum Button5State : int { kButtonNormal = 0, kButtonHovered = 1, kButtonPressed = 2, kButtonDisabled = 4 };

class TC_GUI_BUTTON5 : public GuiQuadControl<TC_GUI_OBJECT> {
public:
    TC_GUI_BUTTON5(int controlId, std::string textureName);

    TS_GUI_EVENT* onRelease() override;
    TS_GUI_EVENT* onPress() override;
    TS_GUI_EVENT* onPointerMove() override;
    void draw() override;
    void setEnabled(bool flag) override;
    void acquireResources() override;

    // Back to normal, frame 0.
    void reset();
    void setState(int newState);

    int state = kButtonNormal;

private:
    bool pointerInside() const;
};

}  // namespace TAV
