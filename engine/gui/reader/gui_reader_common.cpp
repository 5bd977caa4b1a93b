// The common part of every control element.
#include "engine/gui/reader/gui_reader_common.h"

#include <algorithm>
#include <cctype>

#include "engine/gui/reader/tc_gui_reader.h"
#include "engine/resources/tc_repository.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/text_parse.h"

namespace TAV {

namespace {

// A TRANSFORM text giving fewer than 12 numbers, or an absent TRANSFORM element, leaves the
// control's transform untouched.
constexpr int kTransformNumbers = 12;
constexpr int kPairNumbers = 2;

// Position, rotation and scale replace; the pivot is added to the current one.
void applyTransform(TC_GUI_OBJECT& control, pugi::xml_node element) {
    TS_TRANSFORM read;
    if (!element || parseTransform(elementText(element), read) < kTransformNumbers) {
        return;
    }
    control.transform.position = read.position;
    // Unlike the other three parts, the pivot is added to, so an earlier pivot offset survives.
    control.transform.pivot += read.pivot;
    control.transform.rotation = read.rotation;
    control.transform.scale = read.scale;
}

void applySize(TC_GUI_OBJECT& control, pugi::xml_node element) {
    TS_POINT size;
    if (element && parsePoint(elementText(element), size) >= kPairNumbers) {
        // The size is applied after TRANSFORM and before POSITION.
        control.setSize(size.x, size.y);
    }
}

void applyPosition(TC_GUI_OBJECT& control, pugi::xml_node element) {
    TS_POINT position;
    if (element && parsePoint(elementText(element), position) >= kPairNumbers) {
        // POSITION comes after TRANSFORM, so when both are present POSITION's x and y are applied
        // last, with z set to 0.
        control.setPosition(static_cast<float>(position.x), static_cast<float>(position.y), 0.0f);
    }
}

void readContext(TC_GUI_OBJECT& control, pugi::xml_node element) {
    // An absent CONTEXT gives an empty node with no children. Text and comment nodes are skipped,
    // and each element child is read as a control and attached under this one.
    for (pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) {
            attachControl(control, readControl(child));
        }
    }
}

void readCommonScripts(TC_GUI_OBJECT& control, pugi::xml_node element) {
    // Events match without regard to case, and unknown events are ignored. A later script for the
    // same event replaces the earlier hook. Empty script text still makes a hook here.
    forEachScript(element, [&control](std::string_view event, std::string_view text) {
        if (equalsIgnoringCase(event, "DOWN")) {
            control.onDown = makeScriptHook(control, text);
        } else if (equalsIgnoringCase(event, "UP")) {
            control.onUp = makeScriptHook(control, text);
        } else if (equalsIgnoringCase(event, "ENTER")) {
            control.onEnter = makeScriptHook(control, text);
        } else if (equalsIgnoringCase(event, "LEAVE")) {
            control.onLeave = makeScriptHook(control, text);
        }
    });
}

}  // namespace

void applyCommonPart(TC_GUI_OBJECT& control, pugi::xml_node element) {
    // ENABLE and VISIBLE change the control only when the attribute is present.
    if (const pugi::xml_attribute enable = element.attribute("ENABLE")) {
        control.setEnabled(parseBool(enable.value()));
    }
    if (const pugi::xml_attribute visible = element.attribute("VISIBLE")) {
        control.setVisible(parseBool(visible.value()));
    }
    applyTransform(control, element.child("TRANSFORM"));
    applySize(control, element.child("SIZE"));
    applyPosition(control, element.child("POSITION"));
    readContext(control, element.child("CONTEXT"));
    // Scripts are read last, after the child controls are attached.
    readCommonScripts(control, element);
}

// The hook carries only a name and a pointer to the control; it does not own the control.
std::unique_ptr<TC_CALLBACK> makeScriptHook(TC_GUI_OBJECT& control, std::string_view name) {
    auto hook = std::make_unique<TC_CALLBACK>();
    hook->userData = &control;
    hook->name = std::string(name);
    return hook;
}

bool equalsIgnoringCase(std::string_view left, std::string_view right) {
    // The four-iterator std::equal returns false for strings of different length. The characters
    // go through unsigned char before toupper.
    return std::equal(left.begin(), left.end(), right.begin(), right.end(), [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
}

std::string attributeText(pugi::xml_node element, const char* name) {
    return std::string(readText(element.attribute(name)));
}

void readDecimalColor(pugi::xml_node element, const char* name, TS_COLOR& color) {
    if (const pugi::xml_attribute attribute = element.attribute(name)) {
        parseColor(attribute.value(), color);
    }
}

TC_TEXTURE* resolveTexture(pugi::xml_node element, const char* name) {
    // Returns null when there is no repository.
    return tcREPOSITORY != nullptr ? tcREPOSITORY->getTexture(readText(element.attribute(name))) : nullptr;
}

}  // namespace TAV
