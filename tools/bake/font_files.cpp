// The DejaVu font files the pictures and the bitmap fonts are made from.
#include "tools/bake/font_files.h"

#include "tools/bake/font_files.h"

namespace bake {

namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

}  // namespace

std::string fontFile(Face face) {
    return std::string(kFontFolder) + (face == Face::Sans ? "DejaVuSans.ttf" : "DejaVuSans-Bold.ttf");
}

}  // namespace bake
