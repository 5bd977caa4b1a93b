// The control reader's builders, one per element type: each constructs its
// control from an element whose required attributes are known present and
// applies the optional attributes and the common part in the type's order.
#pragma once

#include <memory>

#include <pugixml.hpp>

#include "engine/gui/controls/tc_gui_object.h"

namespace TAV {

using ControlBuilder = std::unique_ptr<TC_GUI_OBJECT> (*)(pugi::xml_node element, int controlId);

std::unique_ptr<TC_GUI_OBJECT> buildLabel(pugi::xml_node element, int controlId);
std::unique_ptr<TC_GUI_OBJECT> buildWideLabel(pugi::xml_node element, int controlId);
std::unique_ptr<TC_GUI_OBJECT> buildImage(pugi::xml_node element, int controlId);
std::unique_ptr<TC_GUI_OBJECT> buildButton5(pugi::xml_node element, int controlId);
std::unique_ptr<TC_GUI_OBJECT> buildButton2(pugi::xml_node element, int controlId);
std::unique_ptr<TC_GUI_OBJECT> buildPanel(pugi::xml_node element, int controlId);
std::unique_ptr<TC_GUI_OBJECT> buildPanel9(pugi::xml_node element, int controlId);
std::unique_ptr<TC_GUI_OBJECT> buildCheckBox(pugi::xml_node element, int controlId);
std::unique_ptr<TC_GUI_OBJECT> buildSwitch(pugi::xml_node element, int controlId);
std::unique_ptr<TC_GUI_OBJECT> buildLineBox(pugi::xml_node element, int controlId);
std::unique_ptr<TC_GUI_OBJECT> buildListBox(pugi::xml_node element, int controlId);
std::unique_ptr<TC_GUI_OBJECT> buildProgressBar(pugi::xml_node element, int controlId);
std::unique_ptr<TC_GUI_OBJECT> buildAnimationBar(pugi::xml_node element, int controlId);
std::unique_ptr<TC_GUI_OBJECT> buildSlider12(pugi::xml_node element, int controlId);
std::unique_ptr<TC_GUI_OBJECT> buildSlider13(pugi::xml_node element, int controlId);
std::unique_ptr<TC_GUI_OBJECT> buildSimpleSlider(pugi::xml_node element, int controlId);

}  // namespace TAV
