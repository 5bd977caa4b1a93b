// The screen size of the windows and the relative placement rule.
#include "engine/gui/windows/g_window_placement.h"

#include "engine/resources/xml_values.h"
#include "engine/runtime/text_parse.h"

namespace TAV {

// This is the size placeRelative and readTransform3Auto multiply by. Placements computed before it
// changes keep their old pixels.
TS_POINT windowScreenSize = kDefaultWindowScreenSize;

namespace {

// Example: a middle-screen rest at 1024x768 lands at (512, 384).
constexpr float kMiddle = 0.5f;
// Slides run between the rest offset r and -r before the near edge or 3r
// past the far one, so a centred window travels one screen either way.
constexpr float kBeyondFar = 3.0f;

// Only the position of a slide's end is set; its other parts stay identity.
TS_TRANSFORM3_AUTO slideEnd(float relativeX, float relativeY) {
    TS_TRANSFORM3_AUTO end;
    placeRelative(end, relativeX, relativeY);
    return end;
}

}  // namespace

// Example: (0.25, 0.5) on 1024x768 gives pixels (256, 384). The z position is left unchanged.
void placeRelative(TS_TRANSFORM3_AUTO& target, float relativeX, float relativeY) {
    target.relative = {relativeX, relativeY};
    target.transform.position.x = relativeX * static_cast<float>(windowScreenSize.x);
    target.transform.position.y = relativeY * static_cast<float>(windowScreenSize.y);
}

void readTransform3Auto(pugi::xml_node element, TS_TRANSFORM3_AUTO& target) {
    if (element.empty()) {
        return;
    }
    // The transform text is read first, so an auto attribute overrides that axis's pixel value
    // from the text. An axis without one keeps the text's pixel value and its previous relative
    // value.
    parseTransform(elementText(element), target.transform);
    if (const pugi::xml_attribute autoX = element.attribute("auto_x")) {
        target.relative.x = readFloat(autoX, 0.0f);
        target.transform.position.x = target.relative.x * static_cast<float>(windowScreenSize.x);
    }
    if (const pugi::xml_attribute autoY = element.attribute("auto_y")) {
        target.relative.y = readFloat(autoY, 0.0f);
        target.transform.position.y = target.relative.y * static_cast<float>(windowScreenSize.y);
    }
}

// In pixel mode only the pixel position is set, and the relative position stays as
// default-constructed. Pixel and middle-screen rests ignore "_position" as screen fractions.
TS_TRANSFORM3_AUTO restPlacement(const WindowAttributes& attributes) {
    TS_TRANSFORM3_AUTO rest;
    switch (attributes.typePos) {
        case kPositionMiddleScreen:
            placeRelative(rest, kMiddle, kMiddle);
            break;
        case kPositionInPixels:
            rest.transform.position = {attributes.position.x, attributes.position.y, 0.0f};
            break;
        default:
            // Both the relative mode and any unknown mode read "_position" as screen fractions.
            placeRelative(rest, attributes.position.x, attributes.position.y);
            break;
    }
    return rest;
}

// Example for a centred rest r = (0.5, 0.5) at 1024x768: moving down starts at y = -0.5 (-384 px),
// moving up starts at y = 1.5 (1152 px), and moving left starts at x = 1.5. Each slide covers one
// screen.
TS_TRANSFORM3_AUTO wayInStart(int typeOpen, const TS_TRANSFORM3_AUTO& rest) {
    const TS_VECTOR2 r = rest.relative;
    switch (typeOpen) {
        case kShowMoveUp:
            return slideEnd(r.x, kBeyondFar * r.y);
        case kShowMoveDown:
            return slideEnd(r.x, -r.y);
        case kShowMoveLeft:
            return slideEnd(kBeyondFar * r.x, r.y);
        case kShowMoveRight:
            return slideEnd(-r.x, r.y);
        default:
            return rest;
    }
}

// This mirrors wayInStart: moving up ends at -r.y and moving down ends at 3r.y. Fade, momental,
// in-place and unknown types return the rest placement unchanged.
TS_TRANSFORM3_AUTO wayOutEnd(int typeClose, const TS_TRANSFORM3_AUTO& rest) {
    const TS_VECTOR2 r = rest.relative;
    switch (typeClose) {
        case kShowMoveUp:
            return slideEnd(r.x, -r.y);
        case kShowMoveDown:
            return slideEnd(r.x, kBeyondFar * r.y);
        case kShowMoveLeft:
            return slideEnd(-r.x, r.y);
        case kShowMoveRight:
            return slideEnd(kBeyondFar * r.x, r.y);
        default:
            return rest;
    }
}

}  // namespace TAV
