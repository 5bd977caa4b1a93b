// The line box: focus by press, typing within the length, pixel and
// forbidden-character limits, the editing keys and the caret blink.
#include <gtest/gtest.h>

#include "engine/gui/controls/tc_gui_linebox.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/key_codes.h"
#include "tests/engine/gui/controls/gui_fixture.h"

namespace TAV::testing {
namespace {

// Every character is typed with this one key code; the text passed alongside decides what is
// inserted.
constexpr int kKeyA = letterKey('A');

class LineBoxTest : public GuiWorld {
protected:
    // Builds the box on the 120 × 28 picture at (100, 100) and clicks it to give it focus. An
    // ASSERT here only leaves the helper, and the calling test carries on.
    void makeBox(const std::string& attributes) {
        buildForm(R"(<LINEBOX ID="4" TEXTURE="data/gui box.png" FONT="data/gui font.xml"
            FONT_TEXTURE="data/gui font.png" )" +
                  attributes + R"(><POSITION>100 100</POSITION></LINEBOX>)");
        box = dynamic_cast<TC_GUI_LINEBOX*>(form.findById(4));
        ASSERT_NE(box, nullptr);
        moveTo(100, 100);
        pressLeft();
        releaseLeft();
        ASSERT_TRUE(box->active);
    }

    // Each character is its own frame of input.
    void type(const std::u16string& text) {
        for (char16_t c : text) {
            typeKey(kKeyA, std::u16string(1, c));
        }
    }

    TC_GUI_LINEBOX* box = nullptr;
};

TEST_F(LineBoxTest, LengthLimitStopsTheFourthCharacter) {
    // The fourth character is refused, and the caret stays after the third.
    makeBox(R"(MAXLEN="3")");
    type(u"abcd");
    EXPECT_EQ(box->getText(), u"abc");
    EXPECT_EQ(box->caret, 3);
}

TEST_F(LineBoxTest, ZeroLengthMeansNoLimitButTheBoxWidthStillHolds) {
    makeBox(R"(MAXLEN="0")");
    type(std::u16string(20, u'a'));
    // 112 px of typing area: a 10 px glyph fits while 112 > width + 20, so ten do.
    EXPECT_EQ(box->getText().size(), 10u);
}

TEST_F(LineBoxTest, PixelLimitStopsTyping) {
    // Glyphs advance 10 px. The third is accepted at 20 px used, and the fourth, which would make
    // 40 px, is refused.
    makeBox(R"(MAXLENPIX="25")");
    type(u"abcd");
    EXPECT_EQ(box->getText(), u"abc");
}

TEST_F(LineBoxTest, ForbiddenCharactersAreNeverInserted) {
    makeBox("");
    // The forbidden set is changed after the box is built. The space key is refused like any typed
    // space.
    box->forbidden = u" .-";
    type(u"a b.c-d");
    EXPECT_EQ(box->getText(), u"abcd");
    typeKey(kKeySpace, u" ");
    EXPECT_EQ(box->getText(), u"abcd");
}

TEST_F(LineBoxTest, EditingKeysMoveTheCaretWithinTheText) {
    makeBox("");
    // Backspace at position 0 and Delete at the end change nothing. Left then Backspace removes
    // "b" and leaves the caret at 1. Delete removes "c", and "d" goes in at the caret.
    typeKey(kKeyBackspace);
    EXPECT_EQ(box->caret, 0);
    type(u"abc");
    typeKey(kKeyDelete);
    EXPECT_EQ(box->getText(), u"abc");
    typeKey(kKeyArrowLeft);
    typeKey(kKeyBackspace);
    EXPECT_EQ(box->getText(), u"ac");
    EXPECT_EQ(box->caret, 1);
    typeKey(kKeyDelete);
    EXPECT_EQ(box->getText(), u"a");
    type(u"d");
    EXPECT_EQ(box->getText(), u"ad");
    EXPECT_EQ(form.lastEvent->event, kGuiEventChanged);
}

TEST_F(LineBoxTest, PressOutsideTheTypingAreaDropsTheFocus) {
    makeBox("");
    // A press at y = 300 is outside the box, so it drops the focus and later typing is ignored.
    moveTo(100, 300);
    pressLeft();
    EXPECT_FALSE(box->active);
    type(u"ab");
    EXPECT_TRUE(box->getText().empty());
}

TEST_F(LineBoxTest, CaretBlinksOnlyWhileFocused) {
    makeBox(R"(CARRY_BLINK_TIME="0.1")");
    // With a 0.1 s blink and 0.05 s frames, the caret is still shown after one frame and hidden
    // after the second. An unfocused box hides it on the next update whatever it was.
    frameDelta = 0.05f;
    form.update();
    EXPECT_TRUE(box->caretVisible);
    form.update();
    EXPECT_FALSE(box->caretVisible);
    box->active = false;
    box->caretVisible = true;
    form.update();
    EXPECT_FALSE(box->caretVisible);
}

TEST_F(LineBoxTest, SetTextRefusesTooLongTextAndPutsTheCaretAtTheStart) {
    makeBox(R"(MAXLEN="5")");
    // Six characters exceed the limit of five and give -1; an accepted text gives 1 and puts the
    // caret at 0.
    EXPECT_EQ(box->setText(u"abcdab"), -1);
    EXPECT_EQ(box->setText(u"abc"), 1);
    EXPECT_EQ(box->caret, 0);
}

TEST_F(LineBoxTest, TextAndAlignmentFromTheDescriptionHaveNoEffect) {
    // The TEXT and ALIGNMENT attributes are not applied: the text stays empty and the alignment
    // middle-left.
    makeBox(R"(TEXT="abc" ALIGNMENT="RIGHT")");
    EXPECT_TRUE(box->getText().empty());
    EXPECT_EQ(box->alignment, kHotSpotMiddleLeft);
}

}  // namespace
}  // namespace TAV::testing
