// The standard dialogs: the confirm window's three answers and its format
// kept from the first call, the edit box's forbidden characters, validator,
// disabled OK and hint, and the simple window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gui/windows/g_window_confirm.h"
#include "engine/gui/windows/g_window_editbox.h"
#include "engine/gui/windows/g_window_simple.h"
#include "engine/runtime/key_codes.h"
#include "tests/engine/gui/windows/window_world.h"

namespace TAV::testing {
namespace {

// Frames run after show(true); the tests rely on three updates being enough for the opening to
// finish before any input is sent.
constexpr int kSettleFrames = 3;
// Frames run after an answer so the closing has time to end and closed becomes true.
constexpr int kFramesPastHalfSecond = 40;
// Win32 key codes of the engine's table.
constexpr int kKeyA = letterKey('A');
// A key outside the engine's table, for a character typed with it.
constexpr int kKeySlash = 191;

// The wide label with id 2 becomes messageLabel and holds a printf-style format that formatMessage
// fills; a non-label at id 2 leaves messageLabel null, as a later test shows.
constexpr const char* kConfirmDescription = R"(<G_WINDOW_CONFIRM _name='Confirm_Delete'>
  <GUI>
    <WLABEL ID='2' FONT='font.xml' FONT_TEXTURE='page.png' TEXT='Delete %s with %d stars?'/>
    <BUTTON5 ID='3' TEXTURE='yes.png'/><BUTTON5 ID='4' TEXTURE='no.png'/><BUTTON5 ID='5' TEXTURE='later.png'/>
  </GUI>
</G_WINDOW_CONFIRM>)";

// The SETTINGS colours are read as hexadecimal into textColor and errorColor: 'ff00ff00' gives
// 0xFF00FF00.
constexpr const char* kEditBoxDescription = R"(<G_WINDOW_EDITBOX _name='Enter_Name'>
  <GUI>
    <LINEBOX ID='2' TEXTURE='box.png' FONT='font.xml' FONT_TEXTURE='page.png'/>
    <BUTTON5 ID='3' TEXTURE='ok.png'/><BUTTON5 ID='4' TEXTURE='cancel.png'/>
    <WLABEL ID='5' FONT='font.xml' FONT_TEXTURE='page.png' TEXT='Letters and digits only'/>
  </GUI>
  <SETTINGS text_color='ff00ff00' text_color_error='ff0000ff'/>
</G_WINDOW_EDITBOX>)";

// Glyphs only for space, '/', 'a' and 'b', the characters the typing test sends.
constexpr const char* kFont = R"(<font><common lineHeight="20"/><chars>
  <char id="32" width="4" height="12" xadvance="4"/><char id="47" width="6" height="12" xadvance="6"/>
  <char id="97" width="8" height="12" xadvance="10"/><char id="98" width="8" height="12" xadvance="10"/>
</chars></font>)";

class DialogTest : public WindowWorld {
protected:
    // Each call replaces the fixture's window, destroying the previous one, so a returned
    // reference is good only until the next make.
    template <typename Window>
    Window& make(const char* description) {
        // The description is parsed into the fixture-owned document, so the node handed to the
        // constructor refers to a document that outlives the window.
        auto window = std::make_unique<Window>(parseDescription(document_, description));
        Window& made = *window;
        window_ = std::move(window);
        return made;
    }

    // Opens at once and lets the way in end.
    void openAndSettle() {
        window_->show(true);
        runFrames(kSettleFrames);
    }

    // Only updates the window; no clock is advanced here.
    void runFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            window_->update();
        }
    }

    // One key going down and up through the window, as the manager routes it.
    void typeKey(int key, const std::u16string& typed) {
        // endUpdate between the down and the up makes each key state its own input frame, as the
        // running manager would deliver it.
        input->keyDown(key, typed);
        window_->onPress(key);
        input->endUpdate();
        input->keyUp(key);
        window_->onRelease(key);
        input->endUpdate();
    }

private:
    pugi::xml_document document_;
    std::unique_ptr<G_WINDOW> window_;
};

// Collects every callback argument in the order heard, so the tests can check that each callback
// fired exactly once.
struct Answers {
    std::vector<bool> results;
    std::vector<int> answers;
};

struct AnswerCase {
    int controlId;
    bool result;
    int answer;
};

class ConfirmAnswerTest : public DialogTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ConfirmAnswerTest, ReportsTheAnswerThenCloses) {
    auto& confirm = make<G_WINDOW_CONFIRM>(kConfirmDescription);
    Answers heard;
    // Callbacks are a function plus a context pointer; the function casts the context back to the
    // Answers it was given.
    confirm.resultCallback = {[](void* to, bool yes) { static_cast<Answers*>(to)->results.push_back(yes); }, &heard};
    confirm.answerCallback = {[](void* to, int answer) { static_cast<Answers*>(to)->answers.push_back(answer); },
                              &heard};
    openAndSettle();
    // Each answer button is handled (1), reported to both callbacks, and starts the closing.
    EXPECT_EQ(confirm.onControlEvent(GetParam().controlId), 1);
    EXPECT_EQ(heard.results, std::vector<bool>{GetParam().result});
    EXPECT_EQ(heard.answers, std::vector<int>{GetParam().answer});
    runFrames(kFramesPastHalfSecond);
    EXPECT_TRUE(confirm.closed);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConfirmAnswerTest,
                         ::testing::Values(AnswerCase{kConfirmYesId, true, kAnswerYes},
                                           AnswerCase{kConfirmNoId, false, kAnswerNo},
                                           AnswerCase{kConfirmThirdId, false, kAnswerThird}));

TEST_F(DialogTest, ConfirmIgnoresOtherControlsAndMissingCallbacks) {
    auto& confirm = make<G_WINDOW_CONFIRM>(kConfirmDescription);
    openAndSettle();
    // A control that is not an answer button returns 0 and leaves the window open.
    EXPECT_EQ(confirm.onControlEvent(kConfirmMessageId), 0);
    EXPECT_FALSE(confirm.busy) << "still open, not closing";
    EXPECT_EQ(confirm.onControlEvent(kConfirmNoId), 1) << "no callback assigned: it only closes";
    EXPECT_TRUE(confirm.busy);
}

TEST_F(DialogTest, ConfirmAnswersAClickThroughTheReleasePass) {
    auto& confirm = make<G_WINDOW_CONFIRM>(kConfirmDescription);
    Answers heard;
    confirm.answerCallback = {[](void* to, int answer) { static_cast<Answers*>(to)->answers.push_back(answer); },
                              &heard};
    // A scripted control under the No id clicking on release; hearing kAnswerNo shows that
    // onRelease routes the click into the answer handling.
    addScriptedControl(confirm, kConfirmNoId, kGuiEventNone, kGuiEventClicked);
    openAndSettle();
    confirm.onRelease(kLeftButton);
    EXPECT_EQ(heard.answers, std::vector<int>{kAnswerNo});
}

TEST_F(DialogTest, FormatMessageKeepsTheFirstFormat) {
    auto& confirm = make<G_WINDOW_CONFIRM>(kConfirmDescription);
    ASSERT_NE(confirm.messageLabel, nullptr);
    // The first call stores the format; the second formats from that stored copy and not from the
    // label's current text, otherwise "Bob" could not appear.
    confirm.formatMessage(u"Ann", 3);
    EXPECT_EQ(confirm.messageLabel->text, u"Delete Ann with 3 stars?");
    confirm.formatMessage(u"Bob", 1);
    EXPECT_EQ(confirm.messageLabel->text, u"Delete Bob with 1 stars?");
    EXPECT_EQ(confirm.messageFormat, u"Delete %s with %d stars?");
}

TEST_F(DialogTest, AnOverlongQuestionIsCutAtTheBuffer) {
    auto& confirm = make<G_WINDOW_CONFIRM>(kConfirmDescription);
    confirm.formatMessage(std::u16string(2000, u'x'), 1);
    // The label text is cut at kConfirmMessageCapacity - 1 characters, one place short of the
    // buffer.
    EXPECT_EQ(confirm.messageLabel->text.size(), kConfirmMessageCapacity - 1);
}

TEST_F(DialogTest, ConfirmWithoutAWideLabelIgnoresFormatMessage) {
    auto& confirm =
        make<G_WINDOW_CONFIRM>("<G_WINDOW_CONFIRM><GUI><BUTTON5 ID='2' TEXTURE='b.png'/></GUI></G_WINDOW_CONFIRM>");
    EXPECT_EQ(confirm.messageLabel, nullptr) << "id 2 is not a wide label";
    confirm.formatMessage(u"Ann", 3);
    EXPECT_TRUE(confirm.messageFormat.empty());
}

class EditBoxTest : public DialogTest {
protected:
    // EXPECT rather than ASSERT lets the test go on; callers that then dereference a missing
    // control would crash.
    G_WINDOW_EDITBOX& makeEditBox() {
        G_WINDOW_EDITBOX& box = make<G_WINDOW_EDITBOX>(kEditBoxDescription);
        EXPECT_NE(box.entry, nullptr);
        EXPECT_NE(box.okButton, nullptr);
        EXPECT_NE(box.hintLabel, nullptr);
        return box;
    }

    // Puts text into the entry and lets a key release judge it.
    void judge(G_WINDOW_EDITBOX& box, const std::u16string& text) {
        box.entry->text = text;
        box.onRelease(kKeyA);
    }
};

TEST_F(EditBoxTest, ForbidsTheThirtyOneCharactersAndReadsItsColours) {
    G_WINDOW_EDITBOX& box = makeEditBox();
    EXPECT_EQ(box.entry->forbidden, kEditBoxForbiddenCharacters);
    // A sample of the forbidden set, which the test's name puts at thirty-one characters.
    for (char16_t forbidden : {u' ', u'\\', u'/', u'`', u'~', u':'}) {
        EXPECT_NE(box.entry->forbidden.find(forbidden), std::u16string::npos);
    }
    EXPECT_EQ(box.textColor, TS_COLOR{0xFF00FF00u});
    EXPECT_EQ(box.errorColor, TS_COLOR{0xFF0000FFu});
}

TEST_F(EditBoxTest, OpeningClearsTheTextDisablesOkAndFocusesTheEntry) {
    G_WINDOW_EDITBOX& box = makeEditBox();
    box.entry->text = u"old";
    openAndSettle();
    EXPECT_TRUE(box.entry->text.empty());
    // Right after opening the text is empty, so OK starts disabled and the hint hidden.
    EXPECT_EQ(box.okButton->state, kButtonDisabled);
    EXPECT_FALSE(box.hintLabel->visible);
    EXPECT_TRUE(box.entry->active);
}

struct JudgeCase {
    const char16_t* text;
    bool withValidator;
    int okState;
    bool hintVisible;
    bool errorColour;
};

class EditBoxJudgeTest : public EditBoxTest, public ::testing::WithParamInterface<JudgeCase> {};

// The validator refuses "abc" and accepts everything else.
TEST_P(EditBoxJudgeTest, JudgesTheTextOnEveryRelease) {
    G_WINDOW_EDITBOX& box = makeEditBox();
    if (GetParam().withValidator) {
        box.validator = {[](void*, const std::u16string& text) { return text != u"abc"; }, nullptr};
    }
    openAndSettle();
    judge(box, GetParam().text);
    EXPECT_EQ(box.okButton->state, GetParam().okState);
    EXPECT_EQ(box.hintLabel->visible, GetParam().hintVisible);
    EXPECT_EQ(box.entry->color, GetParam().errorColour ? box.errorColor : box.textColor);
}

// "abc" refused: OK disabled, hint shown, error colour; empty text: OK disabled but no hint or
// error colour; "ab" accepted; without a validator even "abc" is accepted.
INSTANTIATE_TEST_SUITE_P(Texts, EditBoxJudgeTest,
                         ::testing::Values(JudgeCase{u"abc", true, kButtonDisabled, true, true},
                                           JudgeCase{u"", true, kButtonDisabled, false, false},
                                           JudgeCase{u"ab", true, kButtonNormal, false, false},
                                           JudgeCase{u"abc", false, kButtonNormal, false, false}));

TEST_F(EditBoxTest, AnAcceptedTextLosesTheErrorColourAgain) {
    G_WINDOW_EDITBOX& box = makeEditBox();
    box.validator = {[](void*, const std::u16string& text) { return text != u"abc"; }, nullptr};
    openAndSettle();
    // After a refusal, the next accepted text must undo all three effects.
    judge(box, u"abc");
    judge(box, u"abcd");
    EXPECT_EQ(box.entry->color, box.textColor);
    EXPECT_EQ(box.okButton->state, kButtonNormal);
    EXPECT_FALSE(box.hintLabel->visible);
}

struct Outcome {
    std::vector<bool> oks;
    std::vector<std::u16string> texts;
};

TEST_F(EditBoxTest, OkAndCancelReportTheTextAndClose) {
    // Each pass makes a fresh window, which destroys the one from the previous pass.
    for (const int id : {kEditBoxOkId, kEditBoxCancelId}) {
        G_WINDOW_EDITBOX& box = makeEditBox();
        Outcome outcome;
        box.resultCallback = {[](void* to, bool ok, const std::u16string& text) {
                                  static_cast<Outcome*>(to)->oks.push_back(ok);
                                  static_cast<Outcome*>(to)->texts.push_back(text);
                              },
                              &outcome};
        openAndSettle();
        box.entry->text = u"ann";
        EXPECT_EQ(box.onControlEvent(kEditBoxHintId), 0);
        EXPECT_TRUE(outcome.oks.empty()) << "other controls neither report nor close";
        EXPECT_EQ(box.onControlEvent(id), 1);
        // The flag is true only for OK, while the text is reported for both buttons.
        EXPECT_EQ(outcome.oks, std::vector<bool>{id == kEditBoxOkId});
        EXPECT_EQ(outcome.texts, std::vector<std::u16string>{u"ann"});
        EXPECT_TRUE(box.busy) << "closing";
    }
}

TEST_F(EditBoxTest, TypingNeverInsertsAForbiddenCharacter) {
    // Real resources are written and loaded so the line box has a texture and a font that can
    // measure and draw the typed glyphs.
    writePng("box.png", 200, 40);
    writePng("page.png", 64, 64);
    writeFile("font.xml", kFont);
    loadMainRepository();
    G_WINDOW_EDITBOX& box = makeEditBox();
    box.loadResources();
    openAndSettle();
    typeKey(kKeyA, u"a");
    typeKey(kKeySlash, u"/");
    // Both '/' and ' ' are in the forbidden set, so only 'a' and 'b' reach the entry.
    typeKey(kKeySpace, u" ");
    typeKey(kKeyA + 1, u"b");
    EXPECT_EQ(box.entry->text, u"ab");
    EXPECT_EQ(box.okButton->state, kButtonNormal) << "judged on the last release";
}

TEST_F(EditBoxTest, AnEditBoxWithoutItsControlsStillOpensAndCloses) {
    // An empty description gives no entry, OK button or hint; opening, judging, setOk and closing
    // must all still run without them.
    G_WINDOW_EDITBOX& box = make<G_WINDOW_EDITBOX>("<G_WINDOW_EDITBOX/>");
    openAndSettle();
    box.onRelease(kKeyA);
    box.setOk(true);
    EXPECT_EQ(box.onControlEvent(kEditBoxOkId), 1);
    runFrames(kFramesPastHalfSecond);
    EXPECT_TRUE(box.closed);
}

TEST_F(DialogTest, SimpleWindowClicksOnlyReachTheGame) {
    auto& simple = make<G_WINDOW_SIMPLE>("<G_WINDOW_SIMPLE/>");
    std::vector<int> clicked;
    simple.controlClicked = {[](void* to, int id) { static_cast<std::vector<int>*>(to)->push_back(id); }, &clicked};
    // The simple window passes a clicked control's id to controlClicked and, unlike the dialogs,
    // does not start closing.
    addScriptedControl(simple, 8, kGuiEventNone, kGuiEventClicked);
    openAndSettle();
    simple.onRelease(kLeftButton);
    EXPECT_EQ(clicked, std::vector<int>{8});
    EXPECT_FALSE(simple.busy);
}

}  // namespace
}  // namespace TAV::testing
