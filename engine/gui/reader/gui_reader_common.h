// The part of the control reader every control type shares: enable,
// visibility, transform, size, position, child controls and script hooks,
// in that order; and the small attribute readers the type builders use.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/gui/controls/tc_gui_object.h"
#include "engine/runtime/ts_color.h"

namespace TAV {

void applyCommonPart(TC_GUI_OBJECT& control, pugi::xml_node element);

// An unbound script hook named `name`, carrying the control.
std::unique_ptr<TC_CALLBACK> makeScriptHook(TC_GUI_OBJECT& control, std::string_view name);
// Calls `visit(event value, hook text)` for each child of "SCRIPTS" that
// carries an "EVENT" attribute.
template <typename Visitor>
void forEachScript(pugi::xml_node element, Visitor visit) {
    for (pugi::xml_node script : element.child("SCRIPTS").children()) {
        const pugi::xml_attribute event = script.attribute("EVENT");
        if (script.type() == pugi::node_element && event) {
            visit(std::string_view(event.value()), std::string_view(script.child_value()));
        }
    }
}

bool equalsIgnoringCase(std::string_view left, std::string_view right);
std::string attributeText(pugi::xml_node element, const char* name);
// Four decimals alpha red green blue; the colour is kept when absent or short.
void readDecimalColor(pugi::xml_node element, const char* name, TS_COLOR& color);
// A texture resolved while reading; the caller owns the reference.
TC_TEXTURE* resolveTexture(pugi::xml_node element, const char* name);

}  // namespace TAV
