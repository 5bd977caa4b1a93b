// TC_BASESLIDER: the parts' hover and press, step buttons, knob dragging.
#include "engine/gui/controls/tc_baseslider.h"

#include <algorithm>
#include <cmath>

#include "engine/gui/controls/gui_texture.h"
#include "engine/render/tc_render.h"
#include "engine/resources/tc_repository.h"

namespace TAV {

namespace {

// How far off the straight track the pointer may be, as a share of its length.
constexpr float kTrackSlack = 0.05f;

float distance(float ax, float ay, float bx, float by) {
    return std::hypot(bx - ax, by - ay);
}

}  // namespace

// Each part gets its own frame under the control's transform and a circle of the default radius
// that follows that frame. The buttons sit at the track ends and the knob starts at A, the
// minimum.
TC_BASESLIDER::TC_BASESLIDER(int controlId, TC_TEXTURE* texture, TS_VECTOR2 trackStart, TS_VECTOR2 trackEnd)
    : TC_GUI_OBJECT(controlId), start(trackStart), end(trackEnd), texture_(texture) {
    for (int part = 0; part < kPartCount; ++part) {
        partFrames[part].parent = &transform;
        partAreas[part] = TC_HIT_AREA(kHitCircle, kDefaultSliderRadius, 0.0f, &partFrames[part]);
    }
    partFrames[kMinus].setPosition(start.x, start.y);
    partFrames[kPlus].setPosition(end.x, end.y);
    partFrames[kKnob].setPosition(start.x, start.y);
}

TC_BASESLIDER::~TC_BASESLIDER() {
    // Hands back the reference taken over at construction, unless it is the default texture.
    if (tcREPOSITORY != nullptr && !isDefaultTexture(texture_)) {
        tcREPOSITORY->releaseObject(texture_);
    }
}

void TC_BASESLIDER::setRadius(float radius) {
    for (auto& area : partAreas) {
        area.setCircle(radius);
    }
}

void TC_BASESLIDER::setValue(float newValue) {
    // The bounds are ordered first so reversed limits (minimum above maximum) still give
    // std::clamp a valid range.
    value = std::clamp(newValue, std::min(minimum, maximum), std::max(minimum, maximum));
    const float span = maximum - minimum;
    // A zero span puts the knob at A. Example: minimum 0, maximum 100, value 25, track (0,0) to
    // (200,0) places the knob at (50,0). onValueChanged fires even when the value is unchanged.
    const float share = span != 0.0f ? (value - minimum) / span : 0.0f;
    partFrames[kKnob].setPosition(start.x + (end.x - start.x) * share, start.y + (end.y - start.y) * share);
    fireHook(onValueChanged);
}

bool TC_BASESLIDER::nearTrack(float x, float y) const {
    const TS_TRANSFORM world = transform.world();
    const float ax = world.position.x + start.x;
    const float ay = world.position.y + start.y;
    const float bx = world.position.x + end.x;
    const float by = world.position.y + end.y;
    const float length = distance(ax, ay, bx, by);
    // The two distances to the ends add up to the length on the segment and grow off it. The
    // pointer counts as near while the excess stays within 5% of the length, for example a sum up
    // to 210 for a track 200 long.
    return distance(x, y, ax, ay) + distance(x, y, bx, by) - length <= kTrackSlack * length;
}

TS_GUI_EVENT* TC_BASESLIDER::leaveAll() {
    TS_GUI_EVENT* result = nullptr;
    // Every non-idle part, pressed ones included, returns to idle, so leaving the track cancels a
    // press. The last Left event is returned.
    for (int& state : partStates) {
        if (state != kPartIdle) {
            state = kPartIdle;
            result = emit(kGuiEventLeft);
        }
    }
    return result;
}

TS_GUI_EVENT* TC_BASESLIDER::hoverParts() {
    TS_GUI_EVENT* result = nullptr;
    for (int part = 0; part < kPartCount; ++part) {
        const bool inside = partAreas[part].contains(pointerX, pointerY);
        // Pressed parts keep their state while the pointer hovers.
        if (inside && partStates[part] == kPartIdle) {
            partStates[part] = kPartHovered;
            result = emit(kGuiEventEntered);
        } else if (!inside && partStates[part] == kPartHovered) {
            partStates[part] = kPartIdle;
            result = emit(kGuiEventLeft);
        }
    }
    return result;
}

TS_GUI_EVENT* TC_BASESLIDER::onPointerMove() {
    if (!nearTrack(pointerX, pointerY)) {
        return leaveAll();
    }
    // The knob follows the pointer before hover is checked, so its circle moves with it first.
    if (partStates[kKnob] == kPartPressed) {
        dragKnob();
    }
    return hoverParts();
}

void TC_BASESLIDER::dragKnob() {
    const TS_TRANSFORM world = transform.world();
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float length = std::hypot(dx, dy);
    if (length <= 0.0f) {
        return;
    }
    // The pointer, relative to A in world space, is projected onto the track direction and clamped
    // to its length. Example: A (0,0), B (200,0), control at (100,100), pointer (160,130) gives
    // along 60 and knob (60,0).
    const float along =
        ((pointerX - world.position.x - start.x) * dx + (pointerY - world.position.y - start.y) * dy) / length;
    const float clamped = std::clamp(along, 0.0f, length);
    partFrames[kKnob].setPosition(start.x + dx * clamped / length, start.y + dy * clamped / length);
}

float TC_BASESLIDER::knobValue() const {
    const float length = std::hypot(end.x - start.x, end.y - start.y);
    if (length <= 0.0f) {
        return minimum;
    }
    const TS_VECTOR2 knob = partFrames[kKnob].getPosition();
    // The knob's share of the track, times the range, is floored to whole units and then cut down
    // to a multiple of step. Example: knob 123 along a track 200 long with range 100 gives 61.5,
    // then 61, then 60 with step 5.
    float units = std::floor(std::hypot(knob.x - start.x, knob.y - start.y) / length * (maximum - minimum));
    if (step > 0.0f) {
        units -= std::fmod(units, step);
    }
    const float candidate = minimum + units;
    // Values within one step of a limit snap to it. Example: maximum 98 and step 5 turn a
    // candidate of 95 into 98; a candidate below minimum plus step gives the minimum.
    if (candidate > maximum - step) {
        return maximum;
    }
    return candidate < minimum + step ? minimum : candidate;
}

TS_GUI_EVENT* TC_BASESLIDER::onPress() {
    if (!leftButtonPressed() || !nearTrack(pointerX, pointerY)) {
        return nullptr;
    }
    // Only a hovered part can be pressed; the first in the order minus, plus, knob wins.
    for (int part = 0; part < kPartCount; ++part) {
        if (partStates[part] == kPartHovered) {
            partStates[part] = kPartPressed;
            return emit(kGuiEventPressed);
        }
    }
    return nullptr;
}

TS_GUI_EVENT* TC_BASESLIDER::onRelease() {
    if (!leftButtonReleased()) {
        return nullptr;
    }
    for (int part = 0; part < kPartCount; ++part) {
        if (partStates[part] != kPartPressed) {
            continue;
        }
        const bool over = partAreas[part].contains(pointerX, pointerY);
        partStates[part] = over ? kPartHovered : kPartIdle;
        // The knob commits its value wherever the pointer is released. A step button released off
        // its circle commits nothing.
        if (part == kKnob) {
            setValue(knobValue());
        } else if (!over) {
            return nullptr;
        } else {
            // setValue clamps, so stepping past a limit stays at that limit.
            setValue(part == kMinus ? value - step : value + step);
        }
        // Only the first pressed part is handled per release.
        return emit(kGuiEventChanged);
    }
    return nullptr;
}

void TC_BASESLIDER::buildMeshes() {
    // A null texture falls back to the renderer's default for drawing.
    TC_TEXTURE* picture = texture_ != nullptr ? texture_ : rendererDefaultTexture();
    const TS_POINT size = tcRENDER != nullptr ? tcRENDER->textureSize(picture) : TS_POINT{};
    // Integer division of the picture width by the column count gives the part cell width.
    const float cellWidth = static_cast<float>(size.x / textureColumns());
    const float length = std::hypot(end.x - start.x, end.y - start.y);
    // The track quad is as long as the track, anchored middle-left at A and rotated toward B.
    // Example: A (0,0), B (0,100) gives rotation pi/2.
    buildQuad(trackMesh_, picture, length, static_cast<float>(size.y), &transform, kHotSpotMiddleLeft);
    trackMesh_.selectCell(textureColumns(), 1, trackColumn());
    trackMesh_.transform()->setPosition(start.x, start.y);
    trackMesh_.transform()->rotation.z = std::atan2(end.y - start.y, end.x - start.x);
    // A single mesh one cell wide serves all three parts.
    buildQuad(partMesh_, picture, cellWidth, static_cast<float>(size.y), &transform, kHotSpotCenter);
    meshesBuilt_ = true;
}

void TC_BASESLIDER::draw() {
    // The meshes are built on the first draw, not in the constructor, because the column queries
    // are pure virtual and would not reach the derived class during construction.
    if (!meshesBuilt_) {
        buildMeshes();
    }
    trackMesh_.drawMesh();
    for (int part = 0; part < kPartCount; ++part) {
        // The shared mesh gets its cell and position again before each part is drawn.
        partMesh_.selectCell(textureColumns(), 1, partColumn(part));
        partMesh_.transform()->position = partFrames[part].position;
        partMesh_.drawMesh();
    }
}

}  // namespace TAV
