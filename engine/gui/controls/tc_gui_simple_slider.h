// TC_GUI_SIMPLE_SLIDER: a value 0..1 set by dragging a knob along a track.
// The track texture holds the empty and the filled look side by side; the
// filled half is drawn from the left end up to the knob. A left press on the
// track away from the knob moves the knob there and starts the drag.
#pragma once

#include <memory>

#include "engine/gui/controls/gui_texture.h"
#include "engine/gui/controls/tc_gui_object.h"
#include "engine/gui/controls/tc_hit_area.h"

namespace TAV {

class TC_GUI_SIMPLE_SLIDER : public TC_GUI_OBJECT {
public:
    TC_GUI_SIMPLE_SLIDER(int controlId, std::string trackTextureName, std::string knobTextureName);

    TS_GUI_EVENT* onRelease() override;
    TS_GUI_EVENT* onPress() override;
    TS_GUI_EVENT* onPointerMove() override;
    void draw() override;
    float getWidth() const override { return builtWidth(trackMesh.get()); }
    float getHeight() const override { return builtHeight(trackMesh.get()); }
    TC_TEXTURE* getTexture() const override { return builtTexture(trackMesh.get()); }
    void acquireResources() override;
    void releaseResources() override;

    void setValue(float newValue);

    float value = 0.0f;
    bool dragging = false;
    std::unique_ptr<TC_MESH> trackMesh;
    std::unique_ptr<TC_MESH> knobMesh;
    TC_HIT_AREA knobArea;
    TC_HIT_AREA trackArea;
    float travel = 0.0f;

private:
    // Screen x of the leftmost knob centre.
    float leftEnd() const;
    void placeKnob(float screenX);

    GuiTexture trackTexture_;
    GuiTexture knobTexture_;
};

}  // namespace TAV
