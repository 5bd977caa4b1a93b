// Bakes the game's bitmap fonts (the sizes of the art direction) and the
// font catalogue "data/share/font fonts.xml".
#pragma once

#include <set>
#include <string>

#include "tools/bake/resource_tree.h"

namespace bake {

// `extraCharacters`: every character the shipped strings use, on top of
// ASCII and Latin-1.
bool bakeFonts(ResourceTree& tree, const std::set<char32_t>& extraCharacters, std::string& error);

}  // namespace bake
