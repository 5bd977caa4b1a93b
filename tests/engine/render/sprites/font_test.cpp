// Bitmap fonts: the glyph table, the catalogue and font references, and the
// numbers of wide and narrow layout (alignment, line width, spacing, scale,
// the "?" stand-in, the buffer limit) read back from the recorded glyphs.
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "engine/render/font_catalogue.h"
#include "engine/render/tc_font.h"
#include "engine/runtime/hooks.h"
#include "tests/engine/render/sprites/sprite_fixture.h"

namespace TAV::testing {
namespace {

// Builds TC_FONT objects from glyph-table XML, either directly over the default 16x16 texture or
// through a FontCatalogue of the files written in SetUp. The tests check glyph metrics, catalogue
// rules and the positions of drawn glyphs. Layout tests use record() to capture the drawn batches
// and read each glyph's top-left from every fourth vertex, computing the expected numbers from the
// pen position and kGlyphTable's offsets. kLineHeight equals that table's lineHeight.
constexpr int kLineHeight = 20;

// 'A' and 'B' advance 10 and 12, '?' 7, ' ' 5; 'z' has no advance. 'B' is
// listed twice: the later entry counts.
constexpr const char* kGlyphTable = R"(<font>
  <info face="Test" size="16"/>
  <common lineHeight="20" base="16" scaleW="64" scaleH="32" pages="1"/>
  <pages><page id="0" file="atlas.png"/></pages>
  <chars count="6">
    <char id="65" x="0" y="0" width="8" height="12" xoffset="1" yoffset="2" xadvance="10"/>
    <char id="66" x="40" y="0" width="1" height="1" xoffset="0" yoffset="0" xadvance="99"/>
    <char id="66" x="10" y="0" width="10" height="12" xoffset="0" yoffset="0" xadvance="12"/>
    <char id="63" x="20" y="0" width="6" height="12" xoffset="0" yoffset="3" xadvance="7"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="5"/>
    <char id="122" x="30" y="0" width="4" height="12" xoffset="0" yoffset="0" xadvance="0"/>
  </chars>
  <kernings count="1"><kerning first="65" second="66" amount="-3"/></kernings>
</font>)";

constexpr const char* kTableWithoutQuestionMark = R"(<font><common lineHeight="20"/>
  <chars><char id="65" x="0" y="0" width="8" height="12" xoffset="0" yoffset="0" xadvance="10"/></chars></font>)";

class FontTest : public SpriteWorld {
protected:
    void SetUp() override {
        SpriteWorld::SetUp();
        writePng("data/share/font/atlas.png", 64, 32, 0xFFFFFFFFu);
        writeFile("data/share/font/main.xml", kGlyphTable);
        writeFile("data/share/font/tall.xml", R"(<font><common lineHeight="30"/><chars>
            <char id="65" width="8" height="12" xadvance="10"/></chars></font>)");
        writeFile("data/share/font/empty.xml", R"(<font><common lineHeight="20"/><chars count="0"/></font>)");
        // The second "main" repeats a name, "lost" points at a missing table, "partial" has no
        // table, and "untextured" sits in a <big> element and names an absent image.
        writeFile("data/share/font/fonts.xml", R"(<fonts>
            <font name="main" texture="data/share/font atlas.png" xml="data/share/font main.xml"/>
            <font name="main" texture="data/share/font atlas.png" xml="data/share/font tall.xml"/>
            <font name="empty" texture="data/share/font atlas.png" xml="data/share/font empty.xml"/>
            <font name="lost" texture="data/share/font atlas.png" xml="data/share/font missing.xml"/>
            <font name="partial" texture="data/share/font atlas.png"/>
            <big name="untextured" texture="data/share/font none.png" xml="data/share/font main.xml"/>
          </fonts>)");
        writeFile("data/share/font/rootless.xml", "<fontlist/>");
        loadRepository("data/share/font");
    }

    // A font made straight from a table text, over the default texture.
    void makeFont(TC_FONT& font, const char* table) {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_string(table));
        // A capacity of 0 is passed on purpose. The next test shows requests below 600 are rounded
        // up to 600.
        ASSERT_EQ(font.create(document.child("font"), device->defaultTexture(), 0), 1);
    }

    // Upper-left corner of the i-th glyph drawn.
    static TS_VECTOR3 glyphCorner(const std::vector<TC_RENDER_RECORDING::RecordedBatch>& batches, size_t i) {
        // Each glyph adds four vertices to the first batch, and vertex 0 of each four is its
        // top-left corner.
        return batches.at(0).vertices.at(i * 4).position;
    }
};

TEST_F(FontTest, GlyphTableGivesAtlasCoordinatesAndMetrics) {
    TC_FONT font;
    makeFont(font, kGlyphTable);
    EXPECT_EQ(font.lineHeight(), kLineHeight);
    EXPECT_EQ(font.glyphCount(), 6);
    EXPECT_EQ(font.capacity(), 600u) << "smaller requests round up";
    const FontGlyph* a = font.findGlyph('A');
    ASSERT_NE(a, nullptr);
    // u1 is (x + width) / texture width = (0 + 8) / 16. v1 is (0 + 12) / 16 in the same way.
    EXPECT_FLOAT_EQ(a->u1, 8.0f / 16.0f);  // the default texture is 16 x 16
    EXPECT_FLOAT_EQ(a->v1, 12.0f / 16.0f);
    EXPECT_EQ(a->xoffset, 1);
    EXPECT_EQ(a->yoffset, 2);
    ASSERT_NE(font.findGlyph('B'), nullptr);
    EXPECT_EQ(font.findGlyph('B')->xadvance, 12) << "a later duplicate replaces the earlier";
    EXPECT_EQ(font.findGlyph(u'é'), nullptr);
}

// Found by fuzzing: the atlas corner plus the width overflowed an int.
TEST_F(FontTest, GlyphMetricsBeyondAnyAtlasAreLimitedWithAMessage) {
    TC_FONT font;
    makeFont(font, R"(<font><common lineHeight="20"/><chars>
        <char id="65" x="2147483647" y="-2147483648" width="14" height="2" xadvance="2147483647"/></chars></font>)");
    const FontGlyph* a = font.findGlyph('A');
    ASSERT_NE(a, nullptr);
    // The x position and the advance are limited to 65536, and y to -65536. u1 is therefore (65536
    // + 14) / 16, and two 'A's measure 2 * 65536.
    constexpr int kLimit = 65536;
    EXPECT_EQ(a->xadvance, kLimit);
    EXPECT_FLOAT_EQ(a->u1, (kLimit + 14) / 16.0f);  // the default texture is 16 x 16
    EXPECT_FLOAT_EQ(a->v0, -kLimit / 16.0f);
    EXPECT_EQ(font.lineWidth(u"AA"), 2 * kLimit);
    EXPECT_TRUE(lastError.startsWith("Fonts: the glyph table has positions or sizes beyond")) << lastError;
}

TEST_F(FontTest, TableWithoutGlyphsMakesAnUnusableFontThatDrawsNothing) {
    TC_FONT font;
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<font><common lineHeight=\"20\"/></font>"));
    // A table without chars makes create return -1. The font then draws nothing and measures 0.
    EXPECT_EQ(font.create(document.child("font"), device->defaultTexture(), 600), -1);
    EXPECT_FALSE(font.usable());
    const auto& batches = record([&] { EXPECT_EQ(font.drawWideText(TS_TRANSFORM{}, 0, u"AB"), 0); });
    EXPECT_TRUE(batches.empty());
    EXPECT_EQ(font.lineWidth(u"AB"), 0);
}

TEST_F(FontTest, CatalogueKeepsTheFirstOfANameAndSkipsWhatCannotBeRead) {
    FontCatalogue catalogue;
    ASSERT_TRUE(catalogue.load("data/share/font fonts.xml"));
    // Three fonts remain: the first "main", "empty" and "untextured". "lost" and "partial" are
    // skipped. The atlas is referenced twice, by "main" and "empty", while "untextured" falls back
    // to the default texture.
    EXPECT_EQ(catalogue.size(), 3u);
    ASSERT_NE(catalogue.find("main"), nullptr);
    EXPECT_EQ(catalogue.find("main")->lineHeight(), kLineHeight);
    ASSERT_NE(catalogue.find("empty"), nullptr);
    EXPECT_FALSE(catalogue.find("empty")->usable());
    EXPECT_EQ(catalogue.find("lost"), nullptr);
    EXPECT_EQ(catalogue.find("partial"), nullptr);
    ASSERT_NE(catalogue.find("untextured"), nullptr);
    EXPECT_EQ(catalogue.find("untextured")->texture(), device->defaultTexture());
    EXPECT_EQ(catalogue.find("Main"), nullptr) << "names match exactly";

    EXPECT_EQ(references("data/share/font atlas.png"), 2);
    EXPECT_EQ(references("data/share/font fonts.xml"), 0);
    EXPECT_EQ(references("data/share/font main.xml"), 0);

    // releaseFonts drops the texture references but keeps the entries, which then point at the
    // default texture. Only clear() empties the catalogue.
    catalogue.releaseFonts();
    EXPECT_EQ(references("data/share/font atlas.png"), 0);
    EXPECT_EQ(catalogue.size(), 3u);
    EXPECT_EQ(catalogue.find("main")->texture(), device->defaultTexture());
    catalogue.clear();
    EXPECT_EQ(catalogue.size(), 0u);
}

TEST_F(FontTest, CatalogueWithoutItsRootFails) {
    FontCatalogue catalogue;
    EXPECT_FALSE(catalogue.load("data/share/font rootless.xml"));
    EXPECT_FALSE(catalogue.load("data/share/font absent.xml"));
    EXPECT_EQ(catalogue.size(), 0u);
    EXPECT_TRUE(lastError.startsWith("Fonts: ")) << lastError;
}

TEST_F(FontTest, FontReferencesNameACatalogueFont) {
    FontCatalogue catalogue;
    ASSERT_TRUE(catalogue.load("data/share/font fonts.xml"));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<texts>
        <sunime fntName="main" fntColor="ff112233" fntHotSpot="HS_DR"/>
        <sunime fntName="nothing"/>
        <sunime fntColor="ff112233"/></texts>)"));
    pugi::xml_node node = document.child("texts").first_child();
    FontReference found;
    // The name, colour and hot spot come from the fnt attributes. A missing fntHotSpot leaves the
    // hot spot at 4, as the second case shows.
    EXPECT_TRUE(loadFontReference(node, catalogue, found));
    EXPECT_EQ(found.font, catalogue.find("main"));
    EXPECT_EQ(found.color, TS_COLOR{0xFF112233u});
    EXPECT_EQ(found.hotSpot, 8);

    FontReference unknown;
    // An unknown name fails but still records fontName. A node without fntName fails outright.
    EXPECT_FALSE(loadFontReference(node.next_sibling(), catalogue, unknown));
    EXPECT_EQ(unknown.fontName, "nothing");
    EXPECT_EQ(unknown.hotSpot, 4);
    FontReference unnamed;
    EXPECT_FALSE(loadFontReference(node.next_sibling().next_sibling(), catalogue, unnamed));
}

TEST_F(FontTest, WideLinesAreCentredEachByItsOwnWidth) {
    TC_FONT font;
    makeFont(font, kGlyphTable);
    // lineWidth measures only up to the first newline: 10 'A's at 10 each gives 100.
    EXPECT_EQ(font.lineWidth(u"AAAAAAAAAA\nAAAAAA"), 100);
    TS_TRANSFORM at;
    at.setPosition(500, 300);
    const auto& batches = record([&] { EXPECT_EQ(font.drawWideText(at, 4, u"AAAAAAAAAA\nAAAAAA"), 1); });
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].vertices.size(), 16u * 4u);
    // Pen plus the glyph's offsets (1, 2); lines at y = -H and 0.
    EXPECT_EQ(glyphCorner(batches, 0), (TS_VECTOR3{500 - 50 + 1, 300 - 20 + 2, 0}));
    EXPECT_EQ(glyphCorner(batches, 1), (TS_VECTOR3{500 - 40 + 1, 300 - 20 + 2, 0}));
    EXPECT_EQ(glyphCorner(batches, 10), (TS_VECTOR3{500 - 30 + 1, 300 + 2, 0}));
    EXPECT_EQ(font.alignment(), 0) << "the alignment of the call is restored";
}

TEST_F(FontTest, LineSpacingSeparatesLines) {
    TC_FONT font;
    makeFont(font, kGlyphTable);
    font.setLineSpacing(5);
    const auto& batches = record([&] { font.drawWideText(TS_TRANSFORM{}, 0, u"A\nA\nA"); });
    // Each line moves down by line height plus spacing, 20 + 5 = 25. The glyph's y offset of 2
    // comes on top.
    EXPECT_EQ(glyphCorner(batches, 1).y, 2.0f + 25.0f);
    EXPECT_EQ(glyphCorner(batches, 2).y, 2.0f + 50.0f);
}

TEST_F(FontTest, LetterSpacingAndGlyphScaleWidenTheAdvance) {
    TC_FONT font;
    makeFont(font, kGlyphTable);
    font.setLetterSpacing(2);
    font.glyphTransform().scale = {2.0f, 2.0f, 1.0f};
    const auto& batches = record([&] { font.drawWideText(TS_TRANSFORM{}, 0, u"AB"); });
    EXPECT_EQ(glyphCorner(batches, 0), (TS_VECTOR3{1, 4, 0})) << "y offset scaled";
    // The advance with letter spacing is scaled: 'B' starts at 2 * (10 + 2) = 24. 'A's corner
    // shows x offset 1 and y offset 2 * 2 = 4.
    EXPECT_EQ(glyphCorner(batches, 1), (TS_VECTOR3{24, 0, 0})) << "2 x (10 + 2)";
}

TEST_F(FontTest, LineWidthCountsScaledAdvancesTruncatedPerCharacter) {
    TC_FONT font;
    makeFont(font, kGlyphTable);
    struct Case {
        const char16_t* text;
        int letterSpacing;
        float scale;
        int width;
    };
    const Case cases[] = {
        {u"AB", 0, 1.0f, 22},        {u"AB", 2, 1.0f, 26}, {u"AB", 0, 1.25f, 27},  // 12.5 -> 12, then 12 + 15
        {u"AzéB", 0, 1.0f, 22},                                                    // no advance, no glyph: nothing
        {u"A B\nBBBB", 0, 1.0f, 27}, {u"", 0, 1.0f, 0},
    };
    for (const Case& c : cases) {
        font.setLetterSpacing(c.letterSpacing);
        font.glyphTransform().scale.x = c.scale;
        EXPECT_EQ(font.lineWidth(c.text), c.width);
    }
}

TEST_F(FontTest, MissingGlyphsDrawAsQuestionMarkOrNothing) {
    TC_FONT font;
    makeFont(font, kGlyphTable);
    const auto& batches = record([&] { font.drawWideText(TS_TRANSFORM{}, 0, u"éA"); });
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].vertices.size(), 8u);
    // 'é' is drawn with the '?' glyph: offset (0, 3) and size 6x12, ending at (6, 15). 'A' then
    // starts at its advance of 7 plus its own x offset of 1.
    EXPECT_EQ(batches[0].vertices[0].position, (TS_VECTOR3{0, 3, 0})) << "the \"?\" glyph's offset";
    EXPECT_EQ(batches[0].vertices[2].position, (TS_VECTOR3{6, 15, 0})) << "the \"?\" glyph's size";
    EXPECT_EQ(glyphCorner(batches, 1).x, 7.0f + 1.0f) << "the \"?\" advance";

    TC_FONT bare;
    makeFont(bare, kTableWithoutQuestionMark);
    // Without a '?' glyph, 'é' draws nothing and moves the pen nothing. Only 'A's four vertices
    // are recorded, at x = 0.
    const auto& bareBatches = record([&] { bare.drawWideText(TS_TRANSFORM{}, 0, u"éA"); });
    ASSERT_EQ(bareBatches.size(), 1u);
    ASSERT_EQ(bareBatches[0].vertices.size(), 4u);
    EXPECT_EQ(glyphCorner(bareBatches, 0).x, 0.0f) << "nothing drawn, no advance";
}

TEST_F(FontTest, NarrowTextUsesGlyphWidthsAndItsOwnTables) {
    TC_FONT font;
    makeFont(font, kGlyphTable);
    // Narrow width adds glyph widths, not advances: 8 + 10 = 18. A single missing glyph, here '~',
    // makes the whole line measure 0.
    EXPECT_EQ(font.narrowLineWidth("AB"), 18);
    EXPECT_EQ(font.narrowLineWidth("A~B"), 0) << "a missing glyph voids the line";
    font.setAlignment(4);
    const auto& batches = record([&] { EXPECT_EQ(font.drawNarrowText(100, 50, "%c%s", 'A', "B"), 1); });
    // Centre: x - 18 / 2; narrow y for alignment 4 is -n * H.
    EXPECT_EQ(glyphCorner(batches, 0), (TS_VECTOR3{100 - 9 + 1, 50 - 20 + 2, 0}));
    EXPECT_EQ(glyphCorner(batches, 1), (TS_VECTOR3{100 - 9 + 10, 50 - 20, 0}));
}

TEST_F(FontTest, EmptyTextDrawsNothingAndLongTextIsCut) {
    TC_FONT font;
    makeFont(font, kGlyphTable);
    // Empty text returns 0 and records no batch.
    const auto& empty = record([&] { EXPECT_EQ(font.drawWideText(TS_TRANSFORM{}, 0, u""), 0); });
    EXPECT_TRUE(empty.empty());
    const std::u16string longText(700, u'A');
    // The 700 characters are cut to fit the 600-character buffer, which includes the terminator,
    // leaving 599 glyphs. Vertices are summed over every batch because the cut text may span more
    // than one.
    const auto& batches = record([&] { EXPECT_EQ(font.drawWideText(TS_TRANSFORM{}, 0, u"%s", longText), 1); });
    size_t vertices = 0;
    for (const auto& batch : batches) {
        vertices += batch.vertices.size();
    }
    EXPECT_EQ(vertices, 599u * 4u) << "the buffer holds 600 characters with the terminator";
}

}  // namespace
}  // namespace TAV::testing
