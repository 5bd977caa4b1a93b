// The window mode of picture-cross-view: a window description built by a
// manager that knows the engine's window classes, opened, optionally typed
// into, run for some frames and drawn; plus the helpers it is made of.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/gui/windows/g_window.h"
#include "engine/gui/windows/g_window_manager.h"
#include "tools/view/view_options.h"

namespace view {

// Draws the window the options name into the PNG. An empty result is
// success, else the complaint. With options.checkTextures, `defaultTextured`
// receives one line per control that draws the renderer's default texture.
std::string drawWindow(const ViewOptions& options, std::vector<std::string>& defaultTextured);

// The engine's own window classes by their "_type"; null for any other.
std::unique_ptr<TAV::G_WINDOW> makeEngineWindow(pugi::xml_node description);

// Clicks the window's first line box (depth first) and types the UTF-8 text
// into it through the input service and the manager's input routing. False
// when the window has no line box.
bool typeIntoFirstLineBox(TAV::G_WINDOW_MANAGER& manager, const TAV::G_WINDOW& window, const std::string& text);

// Every progress bar, animation bar and simple slider shows the fraction.
void showFraction(TAV::G_WINDOW& window, float fraction);

// The controls of the description (every element under "GUI", "CONTEXT"
// included) that name a picture the repository does not hold, and the built
// controls whose own texture is the default one.
std::vector<std::string> findDefaultTextures(const TAV::G_WINDOW& window, pugi::xml_node description);

}  // namespace view
