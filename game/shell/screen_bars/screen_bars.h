// ScreenBars: the two sprites that fill the desktop beside the game's area in
// fullscreen. The configuration hands them their descriptions from
// "data data.xml" and releases them with the resource list.
#pragma once

#include <pugixml.hpp>

namespace game {

class ScreenBars {
public:
    virtual ~ScreenBars() = default;

    // Reads "ear_tile" and "ear_line" from the "ear" element and prepares them.
    virtual void load(pugi::xml_node ear) = 0;
    // Releases and destroys both sprites.
    virtual void release() = 0;
};

}  // namespace game
