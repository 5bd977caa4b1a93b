// Changing the picture of an image control: the engine's image keeps the
// texture it was built with, so the control is replaced in its tree by an
// image of the new picture at the same place, size and anchor.
#pragma once

#include <string>

#include "engine/gui/controls/tc_gui_form.h"

namespace game {

// False when the form has no image of that id. With `loaded` the new image
// takes its texture at once.
bool swapImagePicture(TAV::TC_GUI_FORM& form, int id, const std::string& textureName, bool loaded);

}  // namespace game
