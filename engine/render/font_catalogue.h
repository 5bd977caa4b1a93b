// The font catalogue: every font of the game by name, read from a catalogue
// document ("data/share/font fonts.xml" in this game) that pairs each glyph
// table with its atlas texture; and the font reference that descriptions of
// labels and game texts use to name a catalogue font.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/render/tc_font.h"
#include "engine/runtime/ts_color.h"

namespace TAV {

class FontCatalogue {
public:
    // Adds every child of the root "fonts" with "name", "texture" and "xml"
    // whose name is new. A table that cannot be had is skipped; a table
    // without glyphs still lists its (unusable) font. False without the root.
    bool load(std::string_view resourceName);
    // Exact name; null when not listed.
    TC_FONT* find(std::string_view name) const;
    // Hands every font's texture back to the repository and collects; the
    // fonts stay listed and draw with the default texture until reloaded.
    void releaseFonts();
    // Deletes every font.
    void clear() { fonts_.clear(); }

    size_t size() const { return fonts_.size(); }

private:
    void addFont(const std::string& name, std::string_view textureName, std::string_view tableName);

    std::map<std::string, std::unique_ptr<TC_FONT>, std::less<>> fonts_;
};

// The catalogue the game reads at start-up; null until it exists.
extern FontCatalogue* fontCatalogue;

struct FontReference {
    TC_FONT* font = nullptr;
    std::string fontName;
    TS_COLOR color;
    int hotSpot = kHotSpotCenter;
};

// Attribute style: "fntName" (required), "fntColor" (hexadecimal ARGB),
// "fntHotSpot" (hot spot name). True when the font is in the catalogue.
bool loadFontReference(pugi::xml_node node, const FontCatalogue& catalogue, FontReference& reference);

}  // namespace TAV
