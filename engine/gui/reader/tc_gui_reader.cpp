// readControl: picks the type by element name, checks the required
// attributes, then hands over to the type's builder.
#include "engine/gui/reader/tc_gui_reader.h"

#include <array>
#include <initializer_list>
#include <string>

#include "engine/gui/reader/gui_reader_common.h"
#include "engine/gui/reader/gui_reader_controls.h"
#include "engine/resources/xml_document.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"

namespace TAV {

namespace {

// Controls nest through "CONTEXT" (two elements a level) and are read
// recursively; the bound keeps any tree, wherever it was parsed, off the end
// of the stack.
constexpr int kMaxControlNesting = kMaxElementNesting / 2;

// Per thread: the loading worker builds windows while the main thread may too.
thread_local int controlNesting = 0;

class NestingLevel {
public:
    NestingLevel() { ++controlNesting; }
    ~NestingLevel() { --controlNesting; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
};

struct ControlType {
    const char* name;
    std::initializer_list<const char*> required;
    ControlBuilder build;
};

const std::array<ControlType, 16> kControlTypes{{
    {"LABEL", {"ID", "TEXTURE", "FONT"}, &buildLabel},
    {"WLABEL", {"ID", "FONT_TEXTURE", "FONT"}, &buildWideLabel},
    {"IMAGE", {"ID", "TEXTURE"}, &buildImage},
    {"BUTTON5", {"ID", "TEXTURE"}, &buildButton5},
    {"BUTTON2", {"ID", "TEXTURE"}, &buildButton2},
    {"PANEL", {"ID", "TEXTURE"}, &buildPanel},
    {"PANEL9", {"ID"}, &buildPanel9},
    {"CHECKBOX", {"ID", "TEXTURE"}, &buildCheckBox},
    {"CHECKBOX_IOS", {"ID", "TX_PANEL", "TX_BTN"}, &buildSwitch},
    {"LINEBOX", {"ID", "TEXTURE", "FONT", "FONT_TEXTURE"}, &buildLineBox},
    {"LISTBOX", {"ID", "LIST_TEXTURE", "PANEL_TEXTURE", "SLIDER12_TEXTURE", "FONT", "FONT_TEXTURE"}, &buildListBox},
    {"PROGRESS_BAR", {"ID", "TEXTURE"}, &buildProgressBar},
    {"ANIMATION_BAR", {"ID", "TEXTURE", "COLUMNS", "ROWS", "FRAMES"}, &buildAnimationBar},
    {"SLIDER12", {"ID", "TEXTURE", "START", "END"}, &buildSlider12},
    {"SLIDER13", {"ID", "TEXTURE", "START", "END"}, &buildSlider13},
    {"SIMPLESLIDER", {"ID", "PROGRESS", "RUNNER"}, &buildSimpleSlider},
}};

const ControlType* findType(std::string_view elementName) {
    for (const ControlType& type : kControlTypes) {
        if (equalsIgnoringCase(elementName, type.name)) {
            return &type;
        }
    }
    return nullptr;
}

const char* missingAttribute(pugi::xml_node element, const ControlType& type) {
    for (const char* name : type.required) {
        if (!element.attribute(name)) {
            return name;
        }
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<TC_GUI_OBJECT> readControl(pugi::xml_node element) {
    const ControlType* type = findType(element.name());
    if (type == nullptr) {
        return nullptr;
    }
    if (const char* missing = missingAttribute(element, *type)) {
        reportError(std::string("GUI: a \"") + element.name() + "\" control lacks \"" + missing + "\" and is skipped");
        return nullptr;
    }
    const NestingLevel level;
    if (controlNesting > kMaxControlNesting) {
        reportError("GUI: controls nested more than " + std::to_string(kMaxControlNesting) +
                    " levels deep are skipped");
        return nullptr;
    }
    return type->build(element, readInt(element.attribute("ID"), 0));
}

}  // namespace TAV
