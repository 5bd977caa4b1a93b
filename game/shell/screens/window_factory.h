// The window factory: builds the game's window of a description's "_type",
// localises its wide labels and gives it the click sounds of the "sounds"
// group. The window manager calls it for every entry of the window list.
#pragma once

#include <memory>
#include <string_view>

#include <pugixml.hpp>

#include "engine/gui/windows/g_window.h"

namespace game {

// Null when "_type" or "_name" is missing or "_type" names no class.
std::unique_ptr<TAV::G_WINDOW> createWindow(pugi::xml_node description);

// The class key's place in the factory table, from 0; -1 for an unknown key.
int windowClassIndex(std::string_view type);

// Every wide label of the tree gets the localised text of its own text.
void localiseLabels(TAV::TC_GUI_OBJECT& root);

// A window's click sound: from the "sounds" group; an empty name plays nothing.
void playWindowSound(std::string_view soundName);

}  // namespace game
