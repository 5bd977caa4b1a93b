// Reading replay scripts: every command's form, the complaints that name the
// line, comments, and the quit that ends every script.
#include <gtest/gtest.h>

#include <string>

#include "tools/replay/replay_script.h"

namespace replay::testing {
namespace {

// The command one script line must become; fields a command leaves unset hold the parser's
// defaults, the left button and zeros.
struct GoodLine {
    const char* text;
    CommandKind kind;
    int frames;
    TAV::TS_POINT from;
    TAV::TS_POINT to;
    int button;
    int key;
    const char* commandText;
};

class GoodLines : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodLines, BecomeTheirCommand) {
    const GoodLine& expected = GetParam();
    // The parser appends a closing quit, so at least one command is present and only the first is
    // checked.
    const ParsedScript script = parseScript(expected.text);
    ASSERT_EQ(script.error, "");
    ASSERT_GE(script.commands.size(), 1u);
    const ScriptCommand& command = script.commands.front();
    // Lines are counted from 1.
    EXPECT_EQ(command.line, 1);
    EXPECT_EQ(command.kind, expected.kind);
    EXPECT_EQ(command.frames, expected.frames);
    EXPECT_EQ(command.from, expected.from);
    EXPECT_EQ(command.to, expected.to);
    EXPECT_EQ(command.button, expected.button);
    EXPECT_EQ(command.key, expected.key);
    EXPECT_EQ(command.text, expected.commandText);
}

TEST(ReplayScript, UntilWindowWaitsForOpenUnlessToldClosed) {
    const ParsedScript script = parseScript("until window A\nuntil window B open\nuntil window C closed\n");
    ASSERT_EQ(script.error, "");
    // A window wait that says neither open nor closed waits for the window to be open.
    EXPECT_TRUE(script.commands[0].open);
    EXPECT_TRUE(script.commands[1].open);
    EXPECT_FALSE(script.commands[2].open);
}

// A bare duration counts frames and an s suffix counts seconds at 60 frames each, so 1.5s is 90
// and timeout 2s is 120; an until with no timeout gets kDefaultUntilFrames. A # starts a comment
// except after type, whose text keeps "# 2". Key names ignore case, a letter becomes its
// upper-case code, and the button defaults to left.
INSTANTIATE_TEST_SUITE_P(
    Replay, GoodLines,
    ::testing::Values(
        GoodLine{"wait 12", CommandKind::Wait, 12, {}, {}, kLeftButton, 0, ""},
        GoodLine{"wait 1.5s", CommandKind::Wait, 90, {}, {}, kLeftButton, 0, ""},
        GoodLine{"  move 10 20   # to the corner", CommandKind::Move, 0, {}, {10, 20}, kLeftButton, 0, ""},
        GoodLine{"click 512 384", CommandKind::Click, 0, {}, {512, 384}, kLeftButton, 0, ""},
        GoodLine{"click 5 6 right", CommandKind::Click, 0, {}, {5, 6}, kRightButton, 0, ""},
        GoodLine{"press 1 2 middle", CommandKind::Press, 0, {}, {1, 2}, kMiddleButton, 0, ""},
        GoodLine{"release 3 4", CommandKind::Release, 0, {}, {3, 4}, kLeftButton, 0, ""},
        GoodLine{"drag 1 2 30 40 right", CommandKind::Drag, 0, {1, 2}, {30, 40}, kRightButton, 0, ""},
        GoodLine{"key Escape", CommandKind::Key, 0, {}, {}, kLeftButton, 27, ""},
        GoodLine{"key enter", CommandKind::Key, 0, {}, {}, kLeftButton, 13, ""},
        GoodLine{"key q", CommandKind::Key, 0, {}, {}, kLeftButton, 'Q', ""},
        GoodLine{"key 7", CommandKind::Key, 0, {}, {}, kLeftButton, '7', ""},
        GoodLine{"key F12", CommandKind::Key, 0, {}, {}, kLeftButton, 123, ""},
        GoodLine{"type Anna # 2", CommandKind::Type, 0, {}, {}, kLeftButton, 0, "Anna # 2"},
        GoodLine{"shot shots/title.png", CommandKind::Shot, 0, {}, {}, kLeftButton, 0, "shots/title.png"},
        GoodLine{"until window Title", CommandKind::UntilWindow, kDefaultUntilFrames, {}, {}, kLeftButton, 0,
                 "Title"},
        GoodLine{"until window Title timeout 2s", CommandKind::UntilWindow, 120, {}, {}, kLeftButton, 0, "Title"},
        GoodLine{"until window Packs closed timeout 30", CommandKind::UntilWindow, 30, {}, {}, kLeftButton, 0,
                 "Packs"},
        GoodLine{"expect window Players closed", CommandKind::ExpectWindow, 0, {}, {}, kLeftButton, 0,
                 "Players"},
        GoodLine{"expect error none", CommandKind::ExpectNoError, 0, {}, {}, kLeftButton, 0, ""},
        GoodLine{"quit", CommandKind::Quit, 0, {}, {}, kLeftButton, 0, ""}));

struct BadLine {
    const char* text;
    const char* complaint;  // part of the message
};

class BadLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadLines, AreRefusedNamingTheLine) {
    const std::string text = std::string("# a comment\n\nwait 1\n") + GetParam().text + "\nquit\n";
    const ParsedScript script = parseScript(text);
    EXPECT_TRUE(script.commands.empty());
    EXPECT_EQ(script.error.rfind("line 4: ", 0), 0u) << script.error;
    EXPECT_NE(script.error.find(GetParam().complaint), std::string::npos) << script.error;
}

// Fractions need the s suffix; F12 is a known name but F13 is not; after an until window name only
// open, closed or a timeout with its value is accepted; and non-printing bytes appear as '?' in
// the message.
INSTANTIATE_TEST_SUITE_P(
    Replay, BadLines,
    ::testing::Values(BadLine{"jump 1 2", "unknown command \"jump\""},
                      BadLine{"wait", "wait N"},
                      BadLine{"wait -3", "not a duration"},
                      BadLine{"wait 2.5", "not a duration"},
                      BadLine{"wait 99999999s", "longer than a day"},
                      BadLine{"move 10", "move X Y"},
                      BadLine{"click ten 20", "not a pixel coordinate"},
                      BadLine{"click 1 2 thumb", "not a mouse button"},
                      BadLine{"drag 1 2 3", "drag X1 Y1 X2 Y2"},
                      BadLine{"key Hyper", "not a key name"},
                      BadLine{"key F13", "not a key name"},
                      BadLine{"type", "type TEXT"},
                      BadLine{"shot picture.jpg", "must be a .png"},
                      BadLine{"until Title", "until window NAME"},
                      BadLine{"until window Title after 2s", "until window NAME"},
                      BadLine{"until window Title ajar", "until window NAME"},
                      BadLine{"until window Title closed timeout", "until window NAME"},
                      BadLine{"until window Title timeout soon", "not a duration"},
                      BadLine{"expect window Title ajar", "expect window NAME open|closed"},
                      BadLine{"expect error some", "expect error none"},
                      BadLine{"quit now", "quit"},
                      BadLine{"\x01\x7fwait 1", "unknown command \"??wait\""}));

TEST(ReplayScript, EveryScriptEndsWithOneQuit) {
    // Without a quit the parser appends one, so two lines give three commands.
    const ParsedScript plain = parseScript("wait 1\r\nkey Space\r\n");
    ASSERT_EQ(plain.commands.size(), 3u);
    EXPECT_EQ(plain.commands[1].line, 2) << "a CR before the line feed belongs to the line end";
    EXPECT_EQ(plain.commands.back().kind, CommandKind::Quit);
    EXPECT_EQ(plain.commands.back().line, 0) << "the added quit is the script's end, not a line";

    // A script that quits itself gets no second quit, and its own quit keeps its line number.
    const ParsedScript quitting = parseScript("wait 1\nquit\n");
    ASSERT_EQ(quitting.commands.size(), 2u);
    EXPECT_EQ(quitting.commands.back().line, 2);

    // A script of only comments and blank lines still gets the appended quit.
    const ParsedScript empty = parseScript("# nothing but talk\n\n");
    ASSERT_EQ(empty.commands.size(), 1u);
    EXPECT_EQ(empty.commands.front().kind, CommandKind::Quit);
}

}  // namespace
}  // namespace replay::testing
