// FreeType rasterising, outline dilation, shelf packing and the BMFont table.
#include "tools/bake/font_baker.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tools/bake/png_encode.h"

namespace bake {

namespace {

constexpr int kGlyphGap = 2;  // empty pixels between glyphs, so filtering never bleeds
constexpr int kMinimumPageWidth = 128;
constexpr int kMaximumPageWidth = 2048;

// One character's metrics in BMFont terms: width and height are the box including the outline on
// every side, xoffset and yoffset place that box from the pen and the line top, and x and y are
// its place on the page once packed. Both coverage buffers hold width × height bytes row by row,
// and stay empty for an inkless character such as the space.
struct Glyph {
    char32_t code = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
    int x = 0;
    int y = 0;
    std::vector<uint8_t> fill;     // coverage of the letter
    std::vector<uint8_t> outline;  // coverage of letter plus outline
};

// The letter's coverage grown by `radius` pixels with a round pen.
std::vector<uint8_t> dilate(const std::vector<uint8_t>& fill, int width, int height, int radius) {
    if (radius == 0) {
        return fill;
    }
    std::vector<uint8_t> out(fill.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double best = 0.0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int sx = x + dx;
                    const int sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= width || sy >= height)
                        continue;
                    // The pen's edge is anti-aliased: a source pixel counts fully within radius −
                    // 0.5 and fades out at radius + 0.5. With radius 1, a full pixel gives itself
                    // 255, its direct neighbours lround(127.5) = 128 and its diagonals about 22
                    // (255 × 0.086). Each output keeps the strongest contribution, not the sum.
                    const double reach = std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
                    best = std::max(best, fill[sy * width + sx] * reach);
                }
            }
            out[y * width + x] = static_cast<uint8_t>(std::lround(best));
        }
    }
    return out;
}

bool renderGlyph(FT_Face face, char32_t code, int outline, int baseline, Glyph& glyph) {
    const FT_UInt index = FT_Get_Char_Index(face, code);
    // Index 0 means the face has no glyph for the code, and the caller lists it as missing; the
    // space is let through so it still gets an advance.
    if (index == 0 && code != U' ') {
        return false;
    }
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        return false;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.code = code;
    // The advance is 26.6 fixed point, so the shift gives whole pixels. The outline widens the
    // advance once, while the box grows by outline on each side and moves left by it.
    glyph.xadvance = static_cast<int>(slot->advance.x >> 6) + outline;
    if (bitmap.width == 0 || bitmap.rows == 0) {
        return true;
    }
    glyph.width = static_cast<int>(bitmap.width) + 2 * outline;
    glyph.height = static_cast<int>(bitmap.rows) + 2 * outline;
    glyph.xoffset = slot->bitmap_left - outline;
    // baseline already includes the outline: with ascender 14, outline 1 and bitmap top 10, the
    // box starts at row 15 − 10 − 1 = 4, one row above the letter's first inked row.
    glyph.yoffset = baseline - slot->bitmap_top - outline;
    glyph.fill.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        for (unsigned column = 0; column < bitmap.width; ++column) {
            glyph.fill[(row + outline) * glyph.width + column + outline] = bitmap.buffer[row * bitmap.pitch + column];
        }
    }
    glyph.outline = dilate(glyph.fill, glyph.width, glyph.height, outline);
    return true;
}

// Shelf packing, tallest first; returns the page height for `width`, or 0
// when a glyph is wider than the page.
int packGlyphs(std::vector<Glyph*>& order, int width) {
    // Every glyph sits kGlyphGap from the page edges and from its neighbours. At width 128, glyphs
    // 60 wide go at x = 2 and x = 64, and a third (126 + 60 + 2 > 128) opens a new shelf.
    // Tallest-first order makes each shelf's first glyph set its height.
    int x = kGlyphGap;
    int y = kGlyphGap;
    int shelf = 0;
    for (Glyph* glyph : order) {
        if (glyph->width + 2 * kGlyphGap > width)
            return 0;
        if (x + glyph->width + kGlyphGap > width) {
            x = kGlyphGap;
            y += shelf + kGlyphGap;
            shelf = 0;
        }
        glyph->x = x;
        glyph->y = y;
        x += glyph->width + kGlyphGap;
        shelf = std::max(shelf, glyph->height);
    }
    return y + shelf + kGlyphGap;
}

int powerOfTwoAtLeast(int value) {
    int result = 1;
    while (result < value)
        result *= 2;
    return result;
}

// Packs into the narrowest power-of-two width whose page is not taller than wide.
void choosePage(std::vector<Glyph>& glyphs, int& width, int& height) {
    std::vector<Glyph*> order;
    for (Glyph& glyph : glyphs)
        order.push_back(&glyph);
    // The stable sort keeps the set's code order among equal heights, so the same characters
    // always give the same page.
    std::stable_sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) { return a->height > b->height; });
    // A width is taken once the packed height, rounded up to a power of two, fits within it: 300
    // at width 128 rounds to 512 and is rejected, while 140 at 256 rounds to 256 and gives a 256 ×
    // 256 page.
    for (width = kMinimumPageWidth; width < kMaximumPageWidth; width *= 2) {
        const int used = packGlyphs(order, width);
        if (used > 0 && powerOfTwoAtLeast(used) <= width)
            break;
    }
    // Packs again because a loop that ends by reaching kMaximumPageWidth has not packed at that
    // width, and the positions must match the width returned.
    height = powerOfTwoAtLeast(packGlyphs(order, width));
}

// White letters over a dark outline, straight alpha.
std::vector<uint8_t> pagePixels(const std::vector<Glyph>& glyphs, int width, int height) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0);
    for (const Glyph& glyph : glyphs) {
        for (int row = 0; row < glyph.height; ++row) {
            for (int column = 0; column < glyph.width; ++column) {
                const size_t source = static_cast<size_t>(row) * glyph.width + column;
                // Alpha is the union of letter and outline, and the colour is the letter's share
                // of it, straight alpha: fill 128 under a full outline gives alpha 255, grey 128.
                // Without an outline both buffers are equal, so every inked pixel is white.
                const int alpha = std::max(glyph.fill[source], glyph.outline[source]);
                const int grey = alpha == 0 ? 255 : glyph.fill[source] * 255 / alpha;
                uint8_t* pixel = &rgba[((static_cast<size_t>(glyph.y) + row) * width + glyph.x + column) * 4];
                pixel[0] = pixel[1] = pixel[2] = static_cast<uint8_t>(grey);
                pixel[3] = static_cast<uint8_t>(alpha);
            }
        }
    }
    return rgba;
}

// One page only; there is one char element per rendered glyph, in code order, and each id is the
// decimal code point.
std::string glyphTable(const FontRecipe& recipe, const std::vector<Glyph>& glyphs, int lineHeight, int baseline,
                       int width, int height, const std::string& pageFile) {
    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n"
        << "  <info face=\"" << (recipe.face == Face::Sans ? "DejaVu Sans" : "DejaVu Sans Bold") << "\" size=\""
        << recipe.pixelSize << "\" outline=\"" << recipe.outline << "\"/>\n"
        << "  <common lineHeight=\"" << lineHeight << "\" base=\"" << baseline << "\" scaleW=\"" << width
        << "\" scaleH=\"" << height << "\" pages=\"1\"/>\n"
        << "  <pages>\n    <page id=\"0\" file=\"" << pageFile << "\"/>\n  </pages>\n"
        << "  <chars count=\"" << glyphs.size() << "\">\n";
    for (const Glyph& glyph : glyphs) {
        xml << "    <char id=\"" << static_cast<uint32_t>(glyph.code) << "\" x=\"" << glyph.x << "\" y=\"" << glyph.y
            << "\" width=\"" << glyph.width << "\" height=\"" << glyph.height << "\" xoffset=\"" << glyph.xoffset
            << "\" yoffset=\"" << glyph.yoffset << "\" xadvance=\"" << glyph.xadvance << "\" page=\"0\"/>\n";
    }
    xml << "  </chars>\n</font>\n";
    return xml.str();
}

}  // namespace

// Missing characters do not fail the bake: they go to font.missing and are left out of page and
// table. error is written only when the face cannot be opened.
bool bakeFont(const FontRecipe& recipe, const std::set<char32_t>& characters, const std::string& pageFile,
              BakedFont& font, std::string& error) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, fontFile(recipe.face).c_str(), 0, &face) != 0) {
        error = "cannot open " + fontFile(recipe.face);
        FT_Done_FreeType(library);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(recipe.pixelSize));
    // The outline moves every letter down by outline pixels and adds to both the top and bottom of
    // the line height.
    const int baseline = static_cast<int>(face->size->metrics.ascender >> 6) + recipe.outline;
    const int lineHeight = static_cast<int>(face->size->metrics.height >> 6) + 2 * recipe.outline;
    std::vector<Glyph> glyphs;
    for (const char32_t code : characters) {
        Glyph glyph;
        if (renderGlyph(face, code, recipe.outline, baseline, glyph)) {
            glyphs.push_back(std::move(glyph));
        } else {
            font.missing.push_back(code);
        }
    }
    // Glyphs own copies of their coverage, so FreeType is released before packing and drawing.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    int width = 0;
    int height = 0;
    choosePage(glyphs, width, height);
    font.page = encodePng(width, height, pagePixels(glyphs, width, height));
    font.table = glyphTable(recipe, glyphs, lineHeight, baseline, width, height, pageFile);
    font.glyphs = static_cast<int>(glyphs.size());
    return true;
}

}  // namespace bake
