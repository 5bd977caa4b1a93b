// The window description's attributes and click sounds.
#include "engine/gui/windows/g_window_description.h"

#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/text_parse.h"

namespace TAV {

namespace {

// A pixel position needs both an x and a y.
constexpr int kPositionTokens = 2;

// A name as written in the description, paired with the value it selects.
struct NamedValue {
    std::string_view text;
    int value;
};

constexpr NamedValue kShowTypes[] = {
    {"SH_MOMENTAL", kShowMomental},  {"SH_FADE", kShowFade},          {"SH_MOVE_UP", kShowMoveUp},
    {"SH_MOVE_DOWN", kShowMoveDown}, {"SH_MOVE_LEFT", kShowMoveLeft}, {"SH_MOVE_RIGHT", kShowMoveRight},
};

constexpr NamedValue kPositionModes[] = {
    {"POS_MIDDLE_SCREEN", kPositionMiddleScreen},
    {"POS_IN_PIX", kPositionInPixels},
};

// Lookup is a linear, exact and case-sensitive comparison that returns the first match. Any other
// text gives the fallback: kShowInPlace for show types and kPositionRelative for position modes.
template <size_t Count>
int lookUp(const NamedValue (&table)[Count], std::string_view text, int fallback) {
    for (const NamedValue& entry : table) {
        if (entry.text == text) {
            return entry.value;
        }
    }
    return fallback;
}

void readTimings(pugi::xml_node description, WindowAttributes& attributes) {
    // A momental way has no duration, so its time keys are not read; the
    // show time stands for both ways unless the hide time is given.
    if (attributes.typeOpen != kShowMomental) {
        // For example, SH_FADE with _timeShow 0.5 and no _timeHide gives both ways 0.5 seconds. An
        // unreadable number falls back to the default time.
        if (const pugi::xml_attribute timeShow = description.attribute("_timeShow")) {
            attributes.timeShow = readFloat(timeShow, kDefaultTransitionTime);
            attributes.timeHide = attributes.timeShow;
        }
    }
    if (attributes.typeClose != kShowMomental) {
        // With a momental close, timeHide keeps the show time or the default.
        attributes.timeHide = readFloat(description.attribute("_timeHide"), attributes.timeHide);
    }
    // Delays are read whatever the show types, and each is 0 when absent.
    attributes.delayHide = readFloat(description.attribute("_delayHide"), 0.0f);
    attributes.delayShow = readFloat(description.attribute("_delayShow"), 0.0f);
}

void readLayer(pugi::xml_node description, WindowAttributes& attributes) {
    attributes.layer = readUnsigned(description.attribute("layer"), attributes.layer);
    // "_layer" is read after "layer", so it wins when both are given. Without either, the default
    // layer stays.
    attributes.layer = readUnsigned(description.attribute("_layer"), attributes.layer);
}

void readPosition(pugi::xml_node description, WindowAttributes& attributes) {
    const pugi::xml_attribute position = description.attribute("_position");
    // A middle-screen window ignores "_position" entirely.
    if (!position || attributes.typePos == kPositionMiddleScreen) {
        return;
    }
    // Fewer than two numbers resets the position to (0, 0), and the problem is reported with the
    // window's name.
    if (parseVector2(readText(position), attributes.position) < kPositionTokens) {
        attributes.position = {};
        reportError("Window: \"_position\" of \"" + attributes.name + "\" needs two numbers, got \"" +
                    std::string(readText(position)) + "\"; (0, 0) is used");
    }
}

}  // namespace

int parseShowType(std::string_view text) {
    return lookUp(kShowTypes, text, kShowInPlace);
}

int parsePositionMode(std::string_view text) {
    return lookUp(kPositionModes, text, kPositionRelative);
}

// Attributes that are absent keep the WindowAttributes defaults. The show types are read before
// the timings, which depend on them, and the name and position mode before the position, which
// uses both.
WindowAttributes readWindowAttributes(pugi::xml_node description) {
    WindowAttributes attributes;
    if (const pugi::xml_attribute name = description.attribute("_name")) {
        attributes.name = readText(name);
    }
    if (const pugi::xml_attribute typeOpen = description.attribute("_typeOpen")) {
        attributes.typeOpen = parseShowType(readText(typeOpen));
    }
    if (const pugi::xml_attribute typeClose = description.attribute("_typeClose")) {
        attributes.typeClose = parseShowType(readText(typeClose));
    }
    if (const pugi::xml_attribute typePos = description.attribute("_typePos")) {
        attributes.typePos = parsePositionMode(readText(typePos));
    }
    readTimings(description, attributes);
    attributes.modal = readBool(description.attribute("_modal"), false);
    attributes.backControl = readInt(description.attribute("_back"), kNoBackControl);
    attributes.arrowKeys = readBool(description.attribute("_arrowKeys"), true);
    readLayer(description, attributes);
    readPosition(description, attributes);
    return attributes;
}

std::map<int, std::string> readClickSounds(pugi::xml_node sounds) {
    std::map<int, std::string> clickSounds;
    for (const pugi::xml_node item : sounds.children("item")) {
        // An item without an id is stored under 0. When two items share an id, the later one
        // replaces the earlier; an absent sounds element gives an empty map.
        clickSounds[readInt(item.attribute("id"), 0)] = readText(item.attribute("sound"));
    }
    return clickSounds;
}

}  // namespace TAV
