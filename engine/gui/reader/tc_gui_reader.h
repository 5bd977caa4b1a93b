// The control reader: builds one control (with the controls of its
// "CONTEXT") from its XML element. The element name picks the class without
// regard to case; a missing required attribute drops the control.
#pragma once

#include <memory>

#include <pugixml.hpp>

#include "engine/gui/controls/tc_gui_object.h"

namespace TAV {

// Null for an unknown element name or a missing required attribute; the
// caller owns and attaches the result.
std::unique_ptr<TC_GUI_OBJECT> readControl(pugi::xml_node element);

}  // namespace TAV
