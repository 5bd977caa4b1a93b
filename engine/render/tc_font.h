// TC_FONT: a bitmap font read from a BMFont XML glyph table over one atlas
// texture. Text is laid out line by line, aligned by a hot spot relative to
// a transform, and drawn glyph by glyph through one reusable quad, so all
// text of a font batches together. Formatting goes into buffers the font
// owns: drawing allocates nothing.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/render/tc_mesh.h"
#include "engine/runtime/hot_spot.h"
#include "engine/runtime/wide_format.h"

namespace TAV {

// One glyph of the table: atlas coordinates and pixel metrics.
struct FontGlyph {
    int id = 0;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
    int width = 0;
    int height = 0;
    int xoffset = 0;
    int yoffset = 0;
    int xadvance = 0;
};

inline constexpr int kFontBufferCapacity = 600;
inline constexpr char16_t kMissingGlyphCode = u'?';

class TC_FONT {
public:
    TC_FONT();
    TC_FONT(const TC_FONT&) = delete;
    TC_FONT& operator=(const TC_FONT&) = delete;

    // Reads the "font" element's glyph table over the texture; buffers hold
    // max(capacity, 600) characters. -1 when the table has no glyph (the
    // font then draws nothing), else 1.
    int create(pugi::xml_node fontElement, TC_TEXTURE* texture, int capacity);
    bool usable() const { return !glyphs_.empty(); }

    // The colour of all following glyphs.
    void setColor(TS_COLOR color) { glyphMesh_.setColor(color); }

    // Formats with the wide formatter and draws aligned at the transform's
    // world position. 1 drawn; 0 when the formatted text is empty.
    template <typename... Arguments>
    int drawWideText(const TS_TRANSFORM& transform, int alignment, const char16_t* format,
                     const Arguments&... arguments) {
        const std::array<WideFormatArgument, sizeof...(Arguments)> list{WideFormatArgument(arguments)...};
        return drawWideArguments(transform, alignment, format, list);
    }
    int drawWideArguments(const TS_TRANSFORM& transform, int alignment, const char16_t* format,
                          std::span<const WideFormatArgument> arguments);

    // printf-style narrow text at (x, y), aligned by alignment() with the
    // narrow tables. 1 drawn; 0 when the formatted text is empty.
    int drawNarrowText(float x, float y, const char* format, ...) __attribute__((format(printf, 4, 5)));

    // Pixel width of the first line: advances plus letter spacing, scaled.
    int lineWidth(std::u16string_view text) const;
    // Narrow rule: glyph widths plus letter spacing; 0 when a glyph is missing.
    int narrowLineWidth(std::string_view text) const;

    // The character's glyph; null when the table lacks it.
    const FontGlyph* findGlyph(int code) const;

    int glyphCount() const { return glyphCount_; }
    int lineHeight() const { return lineHeight_; }
    int letterSpacing() const { return letterSpacing_; }
    void setLetterSpacing(int spacing) { letterSpacing_ = spacing; }
    int lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(int spacing) { lineSpacing_ = spacing; }
    int alignment() const { return alignment_; }
    void setAlignment(int alignment) { alignment_ = alignment; }
    size_t capacity() const { return wideBuffer_.size(); }

    TC_TEXTURE* texture() const { return glyphMesh_.texture(); }
    void setTexture(TC_TEXTURE* texture) { glyphMesh_.setMeshTexture(texture); }
    // The glyph quad's transform: its scale scales the text.
    TS_TRANSFORM& glyphTransform() { return *glyphMesh_.transform(); }

private:
    void readGlyphs(pugi::xml_node chars, TS_POINT textureSize);
    void layoutWide(std::u16string_view text);
    void layoutNarrow(std::string_view text, float x, float y);
    // Draws the character (or "?") with its upper-left at the pen and
    // returns the drawn glyph's advance; 0 when nothing is drawn.
    int drawGlyph(int code, float x, float y);

    TC_MESH glyphMesh_;
    int glyphCount_ = 0;
    int letterSpacing_ = 0;
    int lineSpacing_ = 0;
    int lineHeight_ = 0;
    std::map<int, FontGlyph> glyphs_;
    float textureWidth_ = 0.0f;
    float textureHeight_ = 0.0f;
    std::vector<char> narrowBuffer_;
    std::vector<char16_t> wideBuffer_;
    int alignment_ = kHotSpotUpperLeft;
};

}  // namespace TAV
