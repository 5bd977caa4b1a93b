// The pictures, font and input helpers of the control tests.
#include "tests/engine/gui/controls/gui_fixture.h"

#include "engine/gui/controls/tc_gui_object.h"

namespace TAV::testing {

namespace {

// Every glyph 8 wide with an advance of 10; the line is 20 high.
constexpr const char* kGlyphTable = R"(<font><common lineHeight="20"/><chars>
  <char id="97" x="0" y="0" width="8" height="12" xadvance="10"/>
  <char id="98" x="10" y="0" width="8" height="12" xadvance="10"/>
  <char id="99" x="20" y="0" width="8" height="12" xadvance="10"/>
  <char id="100" x="30" y="0" width="8" height="12" xadvance="10"/>
  <char id="32" x="0" y="0" width="0" height="0" xadvance="10"/>
  <char id="45" x="40" y="0" width="8" height="12" xadvance="10"/>
  <char id="46" x="50" y="0" width="8" height="12" xadvance="10"/>
  <char id="124" x="60" y="0" width="2" height="12" xadvance="4"/>
  <char id="63" x="70" y="0" width="8" height="12" xadvance="10"/>
</chars></font>)";

}  // namespace

// Writes single-colour pictures whose sizes the tests rely on, such as the 100 × 20 strip of five
// button frames and the 20 px corner and 40 px edge of the nine-part panel. It also writes the
// glyph table, then loads the folder into the repository.
void GuiWorld::SetUp() {
    SpriteWorld::SetUp();
    writePng("data/gui/button.png", 100, 20, 0xFFFF0000u);
    writePng("data/gui/panel.png", 40, 30, 0xFF00FF00u);
    writePng("data/gui/other.png", 16, 16, 0xFF0000FFu);
    writePng("data/gui/box.png", 120, 28, 0xFFFFFFFFu);
    writePng("data/gui/font.png", 128, 16, 0xFFFFFFFFu);
    writePng("data/gui/corner.png", 20, 20, 0xFFFFFFFFu);
    writePng("data/gui/edge.png", 40, 20, 0xFFFFFFFFu);
    writeFile("data/gui/font.xml", kGlyphTable);
    loadRepository("data/gui");
}

pugi::xml_node GuiWorld::parse(const std::string& xml) {
    // A failed parse is reported with the text, but the root of the empty document is still
    // returned.
    EXPECT_TRUE(document.load_string(xml.c_str())) << xml;
    return document.document_element();
}

void GuiWorld::buildForm(const std::string& controls) {
    // Resources are acquired only after the whole tree is built, so every control can look up its
    // textures.
    form.build(parse("<GUI>" + controls + "</GUI>"));
    form.acquireResources();
}

void GuiWorld::moveTo(int x, int y) {
    // The input changes first and the matching form pass runs after it, so the controls see the
    // new state in the same frame.
    input->endUpdate();
    input->mouseMove(x, y);
    form.pointerMove();
}

void GuiWorld::pressLeft() {
    input->endUpdate();
    input->keyDown(kMouseLeft);
    form.press();
}

void GuiWorld::releaseLeft() {
    input->endUpdate();
    input->keyUp(kMouseLeft);
    form.release();
}

// The key is released after the press pass, and no release pass runs, so the next frame starts
// with no key held.
void GuiWorld::typeKey(int code, const std::u16string& text) {
    input->endUpdate();
    input->keyDown(code, text);
    form.press();
    input->keyUp(code);
}

}  // namespace TAV::testing
