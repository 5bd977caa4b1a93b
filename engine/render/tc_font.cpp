// TC_FONT: the glyph table reader, the wide and narrow layouts and the
// per-glyph draw.
#include "engine/render/tc_font.h"

#include <algorithm>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/render/g_sprite.h"
#include "engine/render/tc_render.h"
#include "engine/render/text_layout.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"

namespace TAV {

namespace {

// The narrow formatter stops this many characters short of the capacity.
constexpr size_t kNarrowReserve = 4;
// No atlas is this large: a glyph position or size beyond it is damage, and
// keeping within it keeps every sum of metrics clear of integer overflow.
constexpr int kGlyphMetricLimit = 1 << 16;

// True when the value had to be limited.
bool readGlyphMetric(pugi::xml_node element, const char* name, int& value) {
    // A missing attribute reads as 0; a value of 70000 becomes 65536 and the function reports
    // true.
    const int read = readInt(element.attribute(name), 0);
    value = std::clamp(read, -kGlyphMetricLimit, kGlyphMetricLimit);
    return value != read;
}

}  // namespace

TC_FONT::TC_FONT() {
    // The glyph quad and its own transform are set up once and reused for every glyph drawn.
    glyphMesh_.makeQuad();
    glyphMesh_.ownTransform();
    // Glyphs batch with sprites of the same atlas: the sprites' state.
    glyphMesh_.setRenderState(kSpriteRenderState);
}

int TC_FONT::create(pugi::xml_node fontElement, TC_TEXTURE* texture, int capacity) {
    // A capacity below kFontBufferCapacity is raised to it; both buffers are reallocated and
    // zeroed on each create.
    const size_t size = static_cast<size_t>(std::max(capacity, kFontBufferCapacity));
    narrowBuffer_.assign(size, '\0');
    wideBuffer_.assign(size, u'\0');
    // A missing lineHeight reads as 0, which stacks every line at the same height.
    lineHeight_ = readInt(fontElement.child("common").attribute("lineHeight"), 0);
    glyphMesh_.setMeshTexture(texture != nullptr ? texture : rendererDefaultTexture());
    const TS_POINT textureSize = tcRENDER != nullptr ? tcRENDER->textureSize(glyphMesh_.texture()) : TS_POINT{};
    textureWidth_ = static_cast<float>(textureSize.x);
    textureHeight_ = static_cast<float>(textureSize.y);
    readGlyphs(fontElement.child("chars"), textureSize);
    // Letter and line spacing go back to 0 on each create.
    letterSpacing_ = 0;
    lineSpacing_ = 0;
    // The positions that the layouts pass are taken as the upper left corner of each glyph quad.
    glyphMesh_.setHotSpot(kHotSpotUpperLeft);
    return usable() ? 1 : -1;
}

void TC_FONT::readGlyphs(pugi::xml_node chars, TS_POINT textureSize) {
    glyphs_.clear();
    glyphCount_ = 0;
    // A texture without size would divide by zero; its coordinates stay 0.
    const float scaleU = textureSize.x > 0 ? 1.0f / static_cast<float>(textureSize.x) : 0.0f;
    const float scaleV = textureSize.y > 0 ? 1.0f / static_cast<float>(textureSize.y) : 0.0f;
    bool limited = false;
    for (const pugi::xml_node element : chars.children("char")) {
        FontGlyph glyph;
        glyph.id = readInt(element.attribute("id"), 0);
        int x = 0;
        int y = 0;
        limited |= readGlyphMetric(element, "x", x);
        limited |= readGlyphMetric(element, "y", y);
        limited |= readGlyphMetric(element, "width", glyph.width);
        limited |= readGlyphMetric(element, "height", glyph.height);
        limited |= readGlyphMetric(element, "xoffset", glyph.xoffset);
        limited |= readGlyphMetric(element, "yoffset", glyph.yoffset);
        limited |= readGlyphMetric(element, "xadvance", glyph.xadvance);
        // Atlas pixels become texture coordinates: x 32 and width 16 on an atlas 256 wide give u
        // from 0.125 to 0.1875.
        glyph.u0 = static_cast<float>(x) * scaleU;
        glyph.v0 = static_cast<float>(y) * scaleV;
        glyph.u1 = static_cast<float>(x + glyph.width) * scaleU;
        glyph.v1 = static_cast<float>(y + glyph.height) * scaleV;
        // A repeated id replaces the earlier glyph, while glyphCount_ counts every char element.
        glyphs_[glyph.id] = glyph;
        ++glyphCount_;
    }
    // One report covers the whole table, however many values were limited.
    if (limited) {
        reportError("Fonts: the glyph table has positions or sizes beyond " + std::to_string(kGlyphMetricLimit) +
                    " pixels; they are limited to it");
    }
}

const FontGlyph* TC_FONT::findGlyph(int code) const {
    const auto found = glyphs_.find(code);
    return found != glyphs_.end() ? &found->second : nullptr;
}

int TC_FONT::lineWidth(std::u16string_view text) const {
    const float scaleX = glyphMesh_.transform()->scale.x;
    int width = 0;
    for (char16_t c : lineFrom(text, 0)) {
        const FontGlyph* glyph = findGlyph(c);
        // Width grows by the scaled advance plus spacing and is truncated after each glyph:
        // advance 10, spacing 1 and scale 1.5 give 16, then 32. Missing glyphs and advances below
        // 1 add nothing.
        if (glyph != nullptr && glyph->xadvance >= 1) {
            width = static_cast<int>(static_cast<float>(width) +
                                     static_cast<float>(glyph->xadvance + letterSpacing_) * scaleX);
        }
    }
    return width;
}

int TC_FONT::narrowLineWidth(std::string_view text) const {
    int width = 0;
    // The narrow measure adds glyph widths and letter spacing, unscaled; one character without a
    // glyph makes the result 0.
    for (char c : lineFrom(text, 0)) {
        const FontGlyph* glyph = findGlyph(static_cast<unsigned char>(c));
        if (glyph == nullptr) {
            return 0;
        }
        width += glyph->width + letterSpacing_;
    }
    return width;
}

int TC_FONT::drawWideArguments(const TS_TRANSFORM& transform, int alignment, const char16_t* format,
                               std::span<const WideFormatArgument> arguments) {
    if (wideBuffer_.empty() || !usable()) {
        return 0;
    }
    // -1 means the text was cut at the capacity; what fitted is drawn.
    if (wideFormatArguments(wideBuffer_.data(), wideBuffer_.size(), format, arguments) == 0) {
        // A result of 0 draws nothing and returns 0.
        return 0;
    }
    // The caller's chain is flattened into a local copy that serves as the glyph transform's
    // parent for this call only.
    TS_TRANSFORM world = transform.world();
    TS_TRANSFORM& glyphTransform = *glyphMesh_.transform();
    TS_TRANSFORM* const previousParent = glyphTransform.parent;
    const int previousAlignment = alignment_;
    glyphTransform.parent = &world;
    alignment_ = alignment;
    layoutWide(std::u16string_view(wideBuffer_.data()));
    // Parent and alignment are restored before returning, so the glyph transform never keeps
    // pointing at the local copy after it is gone.
    glyphTransform.parent = previousParent;
    alignment_ = previousAlignment;
    return 1;
}

int TC_FONT::drawNarrowText(float x, float y, const char* format, ...) {
    if (narrowBuffer_.size() <= kNarrowReserve || format == nullptr || !usable()) {
        return 0;
    }
    va_list arguments;
    va_start(arguments, format);
    const int written =
        std::vsnprintf(narrowBuffer_.data(), narrowBuffer_.size() - kNarrowReserve + 1, format, arguments);
    va_end(arguments);
    // A formatting error or an empty result draws nothing.
    if (written <= 0) {
        return 0;
    }
    TS_TRANSFORM& glyphTransform = *glyphMesh_.transform();
    TS_TRANSFORM* const previousParent = glyphTransform.parent;
    // With the parent cleared, only x, y and the layout offsets place the text; the previous
    // parent is restored afterwards.
    glyphTransform.parent = nullptr;
    layoutNarrow(std::string_view(narrowBuffer_.data()), x, y);
    glyphTransform.parent = previousParent;
    return 1;
}

void TC_FONT::layoutWide(std::u16string_view text) {
    const float scaleX = glyphMesh_.transform()->scale.x;
    // The vertical start depends on the line count, and each line's horizontal start on that
    // line's own width, measured again after every line feed.
    const int startY = wideStartOffsetY(alignment_, countLines(text), lineHeight_);
    int lineStart = wideLineOffsetX(alignment_, lineWidth(text));
    int line = 0;
    float pen = 0.0f;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == kLineFeed) {
            ++line;
            lineStart = wideLineOffsetX(alignment_, lineWidth(text.substr(i + 1)));
            pen = 0.0f;
            continue;
        }
        // The pen keeps the fractions of scaled advances; only each glyph's x is truncated to a
        // whole pixel.
        const float x = std::trunc(static_cast<float>(lineStart) + pen);
        const auto y = static_cast<float>(startY + (lineHeight_ + lineSpacing_) * line);
        const int advance = drawGlyph(text[i], x, y);
        // A glyph that could not be drawn adds neither its advance nor letter spacing.
        if (advance != 0) {
            pen += static_cast<float>(advance + letterSpacing_) * scaleX;
        }
    }
}

void TC_FONT::layoutNarrow(std::string_view text, float x, float y) {
    const int startY = narrowStartOffsetY(alignment_, countLines(text), lineHeight_);
    int lineStart = narrowLineOffsetX(alignment_, narrowLineWidth(text));
    int line = 0;
    int pen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = narrowLineOffsetX(alignment_, narrowLineWidth(text.substr(i + 1)));
            pen = 0;
            continue;
        }
        const auto penY = static_cast<float>(startY + (lineHeight_ + lineSpacing_) * line);
        const int advance =
            drawGlyph(static_cast<unsigned char>(text[i]), x + static_cast<float>(lineStart + pen), y + penY);
        // Unlike the wide layout, spacing is added even after a character that drew nothing, and
        // advances are not scaled.
        pen += advance + letterSpacing_;
    }
}

int TC_FONT::drawGlyph(int code, float x, float y) {
    const FontGlyph* glyph = findGlyph(code);
    if (glyph == nullptr) {
        // An unknown code falls back to the kMissingGlyphCode glyph; if that is missing too,
        // nothing is drawn and 0 is returned.
        glyph = findGlyph(kMissingGlyphCode);
    }
    if (glyph == nullptr) {
        return 0;
    }
    const float scaleY = glyphMesh_.transform()->scale.y;
    const TextureRegion region{glyph->u0, glyph->v0, glyph->u1, glyph->v1, false};
    // The y offset is scaled by the transform's y scale; the x offset, width and height are passed
    // unscaled.
    glyphMesh_.drawGlyph(x + static_cast<float>(glyph->xoffset), y + static_cast<float>(glyph->yoffset) * scaleY,
                         static_cast<float>(glyph->width), static_cast<float>(glyph->height), region);
    // The advance is returned unscaled; the wide layout scales it and the narrow one does not.
    return glyph->xadvance;
}

}  // namespace TAV
