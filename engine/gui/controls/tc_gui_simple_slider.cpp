// TC_GUI_SIMPLE_SLIDER: knob placement, dragging and the two-part track.
#include "engine/gui/controls/tc_gui_simple_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/controls/gui_track_and_knob.h"

namespace TAV {

namespace {

// The track texture's two halves; half 0 is the empty look.
constexpr int kTrackHalves = 2;
constexpr int kEmptyHalf = 0;

}  // namespace

TC_GUI_SIMPLE_SLIDER::TC_GUI_SIMPLE_SLIDER(int controlId, std::string trackTextureName, std::string knobTextureName)
    : TC_GUI_OBJECT(controlId), trackTexture_(std::move(trackTextureName)), knobTexture_(std::move(knobTextureName)) {}

float TC_GUI_SIMPLE_SLIDER::leftEnd() const {
    // Track centre minus half the travel: the knob's centre can move travel pixels from here.
    return trackMesh->transform()->world().position.x - travel / 2.0f;
}

void TC_GUI_SIMPLE_SLIDER::placeKnob(float screenX) {
    const float left = leftEnd();
    // Whole pixels; truncating in float keeps a slider placed far off screen
    // (by its description) clear of integer overflow.
    float centre = std::trunc(std::max(screenX, left));
    centre = std::min(centre, left + travel);
    // value is the knob's share of the travel: track 200, knob 20, travel 180, left end 310; a
    // pointer at 400 gives 0.5 and knob x 0; travel 0 gives 0.
    value = travel > 0.0f ? (centre - left) / travel : 0.0f;
    knobMesh->transform()->position.x = value * travel - travel / 2.0f;
}

void TC_GUI_SIMPLE_SLIDER::setValue(float newValue) {
    value = newValue;
    if (trackMesh != nullptr) {
        // Once built, placement clamps to 0..1 and rounds to whole pixels, so setValue(1.5) leaves
        // value 1; before that, value is used at acquireResources.
        placeKnob(leftEnd() + newValue * travel);
    }
}

TS_GUI_EVENT* TC_GUI_SIMPLE_SLIDER::onPress() {
    if (trackMesh == nullptr) {
        return nullptr;
    }
    // A press on the knob starts the drag with any button; off the knob only a left press on the
    // track counts and jumps the knob there.
    if (!knobArea.contains(pointerX, pointerY)) {
        if (!leftButtonPressed() || !trackArea.contains(pointerX, pointerY)) {
            return nullptr;
        }
        placeKnob(pointerX);
    }
    dragging = true;
    return emit(kGuiEventPressed);
}

TS_GUI_EVENT* TC_GUI_SIMPLE_SLIDER::onPointerMove() {
    if (!dragging) {
        return nullptr;
    }
    placeKnob(pointerX);
    return emit(kGuiEventDragged);
}

TS_GUI_EVENT* TC_GUI_SIMPLE_SLIDER::onRelease() {
    if (!dragging) {
        return nullptr;
    }
    // Only a release that ends a drag answers, with a click event.
    dragging = false;
    return emit(kGuiEventClicked);
}

void TC_GUI_SIMPLE_SLIDER::draw() {
    if (trackMesh == nullptr) {
        return;
    }
    trackMesh->drawMesh();
    const float width = trackMesh->quadWidth();
    const float height = trackMesh->quadHeight();
    // Share of the track left of the knob's centre: knob x 0 on a 200-wide track gives 0.5, so 100
    // pixels of the filled half, u 0.5 to 0.75.
    const float filled =
        width > 0.0f ? std::clamp((knobMesh->transform()->position.x + width / 2.0f) / width, 0.0f, 1.0f) : 0.0f;
    const float halfU = 1.0f / kTrackHalves;
    trackMesh->resizeQuad(width * filled, height);
    trackMesh->setQuadCoordinates(TextureRegion{halfU, 0.0f, halfU + halfU * filled, 1.0f});
    trackMesh->drawMesh();
    // The full size and empty half are put back, so size queries and the next frame start from the
    // empty track.
    trackMesh->resizeQuad(width, height);
    trackMesh->setQuadCoordinates(TextureRegion{});
    trackMesh->selectCell(kTrackHalves, 1, kEmptyHalf);
    knobMesh->drawMesh();
}

void TC_GUI_SIMPLE_SLIDER::acquireResources() {
    if (!acquireTrackAndKnob({trackTexture_, knobTexture_, trackMesh, knobMesh}, &transform, kTrackHalves)) {
        return;
    }
    trackMesh->selectCell(kTrackHalves, 1, kEmptyHalf);
    knobArea = quadHitArea(*knobMesh);
    trackArea = quadHitArea(*trackMesh);
    travel = trackMesh->quadWidth() - knobMesh->quadWidth();
    placeKnob(leftEnd() + value * travel);
}

void TC_GUI_SIMPLE_SLIDER::releaseResources() {
    releaseTrackAndKnob({trackTexture_, knobTexture_, trackMesh, knobMesh});
}

}  // namespace TAV
