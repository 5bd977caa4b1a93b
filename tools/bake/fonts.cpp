// The font list, the characters every font covers, and the catalogue.
#include "tools/bake/fonts.h"

#include <array>
#include <cstdio>

#include "tools/bake/font_baker.h"

namespace bake {

namespace {

// Files are stored under this folder with "/" paths, while the catalogue names them as this folder
// and the font name joined by a space.
constexpr const char* kFontRepository = "data/share/font";
constexpr char32_t kFirstPrintableAscii = 0x20;
constexpr char32_t kLastPrintableAscii = 0x7E;
constexpr char32_t kFirstLatin1 = 0xA0;
constexpr char32_t kLastLatin1 = 0xFF;
// Typographic marks and the few symbols screens print as text.
constexpr std::u32string_view kSymbols =
    U"\u2013\u2014\u2018\u2019\u201A\u201C\u201D\u201E\u2026\u2022\u20AC\u2605\u2606\u2665\u2713\u00D7\u2190\u2192";

// "clue_small" is the clue font's smaller size, for clue numbers too wide
// for their column or too tall for their row at the board's cell size.
const std::array<FontRecipe, 6> kFonts{{
    {"clue", Face::SansBold, 18, 0},
    {"clue_small", Face::SansBold, 12, 0},
    {"small", Face::Sans, 14, 0},
    {"body", Face::Sans, 18, 0},
    {"button", Face::SansBold, 22, 1},
    {"title", Face::SansBold, 40, 2},
}};

// Union of the strings' characters with printable ASCII (95 codes), Latin-1 from U+00A0 (96 codes)
// and the 18 symbols; the set holds each code once, in ascending order.
std::set<char32_t> characterSet(const std::set<char32_t>& extra) {
    std::set<char32_t> characters(extra.begin(), extra.end());
    for (char32_t code = kFirstPrintableAscii; code <= kLastPrintableAscii; ++code)
        characters.insert(code);
    for (char32_t code = kFirstLatin1; code <= kLastLatin1; ++code)
        characters.insert(code);
    characters.insert(kSymbols.begin(), kSymbols.end());
    // A newline coming in with the strings gets no glyph and so is never reported missing.
    characters.erase(U'\n');
    return characters;
}

std::string catalogueText() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<fonts>\n";
    for (const FontRecipe& recipe : kFonts) {
        const std::string stem = std::string(kFontRepository) + " " + recipe.name;
        xml += "  <font name=\"" + recipe.name + "\" texture=\"" + stem + ".png\" xml=\"" + stem + ".xml\"/>\n";
    }
    return xml + "</fonts>\n";
}

// Warns only about gaps that a shipped string uses; a face lacking some unused Latin-1 or symbol
// code stays silent.
void warnMissing(const FontRecipe& recipe, const BakedFont& font, const std::set<char32_t>& used) {
    for (const char32_t code : font.missing) {
        if (used.contains(code)) {
            std::fprintf(stderr, "picture-cross-bake: warning: font \"%s\" has no glyph for U+%04X used by a string\n",
                         recipe.name.c_str(), static_cast<unsigned>(code));
        }
    }
}

}  // namespace

bool bakeFonts(ResourceTree& tree, const std::set<char32_t>& extraCharacters, std::string& error) {
    const std::set<char32_t> characters = characterSet(extraCharacters);
    for (const FontRecipe& recipe : kFonts) {
        BakedFont font;
        // The first font that fails stops the run, and fonts added before it stay in the tree.
        // Each table names its page by the bare file name, without the folder.
        if (!bakeFont(recipe, characters, recipe.name + ".png", font, error)) {
            return false;
        }
        warnMissing(recipe, font, extraCharacters);
        const std::string folder = std::string(kFontRepository) + "/";
        tree.add(folder + recipe.name + ".png", std::move(font.page));
        tree.addText(folder + recipe.name + ".xml", font.table);
    }
    // Added once, after all fonts, listing every entry of kFonts in order.
    tree.addText(std::string(kFontRepository) + "/fonts.xml", catalogueText());
    return true;
}

}  // namespace bake
