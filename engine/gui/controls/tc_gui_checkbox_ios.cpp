// TC_GUI_CHECKBOX_IOS: toggling on press and the knob's slide.
#include "engine/gui/controls/tc_gui_checkbox_ios.h"

#include "engine/gui/controls/gui_track_and_knob.h"
#include "engine/runtime/tc_input.h"
#include "engine/scene/tc_bot_move.h"

namespace TAV {

namespace {

constexpr int kWholeTrack = 1;

}  // namespace

TC_GUI_CHECKBOX_IOS::TC_GUI_CHECKBOX_IOS(int controlId, std::string trackTextureName, std::string knobTextureName)
    : TC_GUI_CHECKBOX_INTERFACE(controlId),
      trackTexture_(std::move(trackTextureName)),
      knobTexture_(std::move(knobTextureName)) {
    kind = kGuiKindSwitch;
    // The callback receives the control itself as userData, and onSlideFinished casts it back.
    finishCallback_.userData = this;
    finishCallback_.name = "switch slide finished";
    finishCallback_.function = &TC_GUI_CHECKBOX_IOS::onSlideFinished;
}

int TC_GUI_CHECKBOX_IOS::onSlideFinished(void* control) {
    // Clears the slide lock, so setChecked accepts changes again.
    static_cast<TC_GUI_CHECKBOX_IOS*>(control)->ready = true;
    return 1;
}

TS_GUI_EVENT* TC_GUI_CHECKBOX_IOS::update() {
    // The slide bot advances only here; without update calls the knob stays put and ready never
    // returns to true.
    bots.update();
    return nullptr;
}

TS_GUI_EVENT* TC_GUI_CHECKBOX_IOS::onPress() {
    if (trackMesh == nullptr || tcINPUT == nullptr) {
        return nullptr;
    }
    // Reads the input position directly rather than pointerX and pointerY.
    const TS_POINT pointer = tcINPUT->position();
    if (!hitArea.contains(static_cast<float>(pointer.x), static_cast<float>(pointer.y))) {
        return nullptr;
    }
    setChecked(!checked, false);
    return emit(kGuiEventClicked);
}

void TC_GUI_CHECKBOX_IOS::setChecked(bool newChecked, bool immediate) {
    // Nothing happens if the state is unchanged, a slide is running, or the meshes are not built
    // yet.
    if (newChecked == checked || !ready || knobMesh == nullptr) {
        return;
    }
    checked = newChecked;
    const float target = checked ? knobChecked : knobUnchecked;
    if (immediate) {
        knobMesh->transform()->position.x = target;
        return;
    }
    // ready stays false until the bot's finish callback runs, so changes made during the slide are
    // dropped.
    ready = false;
    auto* slide = new TC_BOT_MOVE(kSlideSeconds, 0.0f, knobMesh->transform(), target, 0.0f, 0.0f, 0.0f);
    slide->setFinishCallback(finishCallback_);
    bots.push(slide);
}

void TC_GUI_CHECKBOX_IOS::draw() {
    if (trackMesh == nullptr) {
        return;
    }
    trackMesh->drawMesh();
    // The knob is drawn after the track so that it sits on top.
    knobMesh->drawMesh();
}

float TC_GUI_CHECKBOX_IOS::getWidth() const {
    return builtWidth(trackMesh.get());
}

float TC_GUI_CHECKBOX_IOS::getHeight() const {
    return builtHeight(trackMesh.get());
}

TC_TEXTURE* TC_GUI_CHECKBOX_IOS::getTexture() const {
    return builtTexture(trackMesh.get());
}

void TC_GUI_CHECKBOX_IOS::acquireResources() {
    if (!acquireTrackAndKnob({trackTexture_, knobTexture_, trackMesh, knobMesh}, &transform, kWholeTrack)) {
        return;
    }
    hitArea = quadHitArea(*trackMesh);
    // Half the difference between the track and knob widths, truncated to an integer; for a track
    // 200 wide and a knob 50 wide this is 75, giving checked at -75 (left) and unchecked at +75.
    const int travel = static_cast<int>(trackMesh->quadWidth() * 0.5f - knobMesh->quadWidth() * 0.5f);
    knobChecked = static_cast<float>(-travel);
    knobUnchecked = static_cast<float>(travel);
    // Places the knob for the current state without animation.
    knobMesh->transform()->position.x = checked ? knobChecked : knobUnchecked;
}

void TC_GUI_CHECKBOX_IOS::releaseResources() {
    releaseTrackAndKnob({trackTexture_, knobTexture_, trackMesh, knobMesh});
}

}  // namespace TAV
