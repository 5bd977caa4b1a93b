// Bakes one bitmap font: FreeType renders each character of a DejaVu face,
// glyphs are packed into one white atlas page (optionally with a dark baked
// outline for text over pictures) and described by a BMFont XML glyph table.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/font_files.h"

namespace bake {

struct FontRecipe {
    std::string name;  // catalogue name, also the file names' stem
    Face face;
    int pixelSize;
    int outline;  // pixels of dark outline, 0 for none
};

struct BakedFont {
    std::vector<uint8_t> page;  // PNG
    std::string table;          // BMFont XML
    int glyphs = 0;
    std::vector<char32_t> missing;  // asked for but not in the face
};

// `pageFile` is the file name the table names for its page (read, not used,
// by the engine; kept for other BMFont readers).
bool bakeFont(const FontRecipe& recipe, const std::set<char32_t>& characters, const std::string& pageFile,
              BakedFont& font, std::string& error);

}  // namespace bake
