// TC_GUI_BUTTON5: the button of every screen. Its texture holds five frames
// side by side (normal, hovered, pressed, unused, disabled); the state is
// also the frame shown. It hit-tests its own mesh.
#pragma once

#include <memory>

#include "engine/gui/gui_texture.h"
#include "engine/gui/tc_gui_object.h"

namespace TAV {

enum Button5State : int { kButtonNormal = 0, kButtonHovered = 1, kButtonPressed = 2, kButtonDisabled = 4 };

class TC_GUI_BUTTON5 : public TC_GUI_OBJECT {
public:
    TC_GUI_BUTTON5(int controlId, std::string textureName);

    TS_GUI_EVENT* onRelease() override;
    TS_GUI_EVENT* onPress() override;
    TS_GUI_EVENT* onPointerMove() override;
    void draw() override;
    void setEnabled(bool flag) override;
    float getWidth() const override;
    float getHeight() const override;
    TC_TEXTURE* getTexture() const override;
    void acquireResources() override;
    void releaseResources() override;

    // Back to normal, frame 0.
    void reset();
    void setState(int newState);

    int state = kButtonNormal;
    std::unique_ptr<TC_MESH> mesh;

private:
    bool pointerInside() const;

    GuiTexture texture_;
};

}  // namespace TAV
