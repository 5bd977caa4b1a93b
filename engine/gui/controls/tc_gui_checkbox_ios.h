// TC_GUI_CHECKBOX_IOS: a sliding switch. A press on the track toggles it and
// the knob slides to the other end in kSlideSeconds, moved by a bot of the
// control's own bot list; while it slides the switch ignores changes.
#pragma once

#include <memory>

#include "engine/gui/controls/gui_texture.h"
#include "engine/gui/controls/tc_gui_checkbox_interface.h"
#include "engine/gui/controls/tc_hit_area.h"
#include "engine/scene/tc_bot_list.h"

namespace TAV {

class TC_GUI_CHECKBOX_IOS : public TC_GUI_CHECKBOX_INTERFACE {
public:
    static constexpr float kSlideSeconds = 0.3f;

    TC_GUI_CHECKBOX_IOS(int controlId, std::string trackTextureName, std::string knobTextureName);

    TS_GUI_EVENT* update() override;
    TS_GUI_EVENT* onPress() override;
    void draw() override;
    float getWidth() const override;
    float getHeight() const override;
    TC_TEXTURE* getTexture() const override;
    void acquireResources() override;
    void releaseResources() override;
    bool isChecked() const override { return checked; }
    void setChecked(bool newChecked, bool immediate) override;

    bool checked = true;
    bool ready = true;
    float knobChecked = 0.0f;
    float knobUnchecked = 0.0f;
    std::unique_ptr<TC_MESH> trackMesh;
    std::unique_ptr<TC_MESH> knobMesh;
    TC_HIT_AREA hitArea;
    TC_BOT_LIST bots;

private:
    static int onSlideFinished(void* control);

    GuiTexture trackTexture_;
    GuiTexture knobTexture_;
    TC_CALLBACK finishCallback_;
};

}  // namespace TAV
