// Reading replay scripts: every command's form, the complaints that name the
// line, comments, and the quit that ends every script.
#include <gtest/gtest.h>

#include <string>

#include "tools/replay/replay_script.h"

namespace replay::testing {
namespace {

// Expected fields of the first command parsed from a one-line script. from is set only by drag,
// button defaults to kLeftButton, key holds the key code, and commandText holds any trailing text
// the command keeps.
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

// Only the front command is checked, because the parser appends a quit after it. Its line is 1
// because the script has one line.
TEST_P(GoodLines, BecomeTheirCommand) {
    const GoodLine& expected = GetParam();
    const ParsedScript script = parseScript(expected.text);
    ASSERT_EQ(script.error, "");
    ASSERT_GE(script.commands.size(), 1u);
    const ScriptCommand& command = script.commands.front();
    EXPECT_EQ(command.line, 1);
    EXPECT_EQ(command.kind, expected.kind);
    EXPECT_EQ(command.frames, expected.frames);
    EXPECT_EQ(command.from, expected.from);
    EXPECT_EQ(command.to, expected.to);
    EXPECT_EQ(command.button, expected.button);
    EXPECT_EQ(command.key, expected.key);
    EXPECT_EQ(command.text, expected.commandText);
}

// A bare window name and "open" both mean wait until it opens; only "closed" clears the flag.
TEST(ReplayScript, UntilWindowWaitsForOpenUnlessToldClosed) {
    const ParsedScript script = parseScript("until window A\nuntil window B open\nuntil window C closed\n");
    ASSERT_EQ(script.error, "");
    EXPECT_TRUE(script.commands[0].open);
    EXPECT_TRUE(script.commands[1].open);
    EXPECT_FALSE(script.commands[2].open);
}

// "wait 1.5s" gives 90 frames, so seconds count as 60 frames each. "timeout 2s" likewise gives
// 120, while a bare "timeout 30" is taken as 30 frames. A trailing # comment is dropped from move,
// but type keeps "Anna # 2" whole. Key names ignore case: "q" gives 'Q', "enter" gives 13 and
// "F12" gives 123.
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
        GoodLine{"key Shift down", CommandKind::Key, 0, {}, {}, kLeftButton, 16, "down"},
        GoodLine{"key shift up", CommandKind::Key, 0, {}, {}, kLeftButton, 16, "up"},
        GoodLine{"type Anna # 2", CommandKind::Type, 0, {}, {}, kLeftButton, 0, "Anna # 2"},
        GoodLine{"shot shots/title.png", CommandKind::Shot, 0, {}, {}, kLeftButton, 0, "shots/title.png"},
        GoodLine{"until window Title", CommandKind::UntilWindow, kDefaultUntilFrames, {}, {}, kLeftButton, 0, "Title"},
        GoodLine{"until window Title timeout 2s", CommandKind::UntilWindow, 120, {}, {}, kLeftButton, 0, "Title"},
        GoodLine{"until window Packs closed timeout 30", CommandKind::UntilWindow, 30, {}, {}, kLeftButton, 0, "Packs"},
        GoodLine{"expect window Players closed", CommandKind::ExpectWindow, 0, {}, {}, kLeftButton, 0, "Players"},
        GoodLine{"expect error none", CommandKind::ExpectNoError, 0, {}, {}, kLeftButton, 0, ""},
        GoodLine{"quit", CommandKind::Quit, 0, {}, {}, kLeftButton, 0, ""}));

// complaint need only appear somewhere in the message.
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

// Several complaints hold only the start of a message, such as "not a number from 1", since the
// check is a substring search. The ranges shown are: mistakes from 1 to 1000, an expect percentage
// from 0 to 100, and settle from 0 to 16. "wait 2.5" with no "s" is refused, since a frame count
// must be whole. Each control byte in the last-but-three case shows as "?" in the message.
INSTANTIATE_TEST_SUITE_P(
    Replay, BadLines,
    ::testing::Values(
        BadLine{"jump 1 2", "unknown command \"jump\""}, BadLine{"wait", "wait N"},
        BadLine{"wait -3", "not a duration"}, BadLine{"wait 2.5", "not a duration"},
        BadLine{"wait 99999999s", "longer than a day"}, BadLine{"move 10", "move X Y"},
        BadLine{"click ten 20", "not a pixel coordinate"}, BadLine{"click 1 2 thumb", "not a mouse button"},
        BadLine{"drag 1 2 3", "drag X1 Y1 X2 Y2"}, BadLine{"key Hyper", "not a key name"},
        BadLine{"key F13", "not a key name"}, BadLine{"key Shift sideways", "\"down\" or \"up\""},
        BadLine{"key Shift down now", "key NAME [down|up]"}, BadLine{"type", "type TEXT"},
        BadLine{"shot picture.jpg", "must be a .png"}, BadLine{"until Title", "until window NAME"},
        BadLine{"until window Title after 2s", "until window NAME"},
        BadLine{"until window Title ajar", "until window NAME"},
        BadLine{"until window Title closed timeout", "until window NAME"},
        BadLine{"until window Title timeout soon", "not a duration"},
        BadLine{"expect window Title ajar", "expect window NAME open|closed"},
        BadLine{"expect error some", "expect error none"}, BadLine{"quit now", "quit"}, BadLine{"solve now", "solve"},
        BadLine{"hint 2", "hint"}, BadLine{"mistakes", "mistakes N"},
        BadLine{"mistakes 0", "not a number from 1 to 1000"}, BadLine{"mistakes two", "not a number from 1"},
        BadLine{"dismiss Trophy_Get", "dismiss NAME X Y"}, BadLine{"dismiss Trophy_Get one", "not a number from 0"},
        BadLine{"measure", "measure memory|records|sources"}, BadLine{"measure heat", "not a figure"},
        BadLine{"measure memory at start", "measure memory|records|sources"},
        BadLine{"expect memory within 10 of start", "expect FIGURE within P% of NAME"},
        BadLine{"expect memory within 150% of start", "not a number from 0 to 100"},
        BadLine{"expect sources at least 1", "expect FIGURE within P% of NAME"},
        BadLine{"settle sources", "settle sources N"}, BadLine{"settle memory 1", "settle sources N"},
        BadLine{"settle sources 17", "not a number from 0 to 16"}, BadLine{"repeat", "repeat N"},
        BadLine{"repeat 0", "not a number from 1"}, BadLine{"end", "\"end\" without a \"repeat\""},
        BadLine{"end here", "expected \"end\""}, BadLine{"\x01\x7fwait 1", "unknown command \"??wait\""},
        BadLine{"state now", "expected \"state\""}, BadLine{"click-control Title", "click-control WINDOW ID"},
        BadLine{"click-control Title play", "not a number from 0"},
        BadLine{"click-item Levels", "click-item WINDOW INDEX"}, BadLine{"click-item Levels -1", "not a number from 0"},
        BadLine{"start-level 0", "start-level PACK LEVEL"}, BadLine{"start-level first 0", "not a number from 0"}));

// Board commands: amount holds the count for mistakes and settle, text holds the window for
// dismiss, and to holds its click point.
struct BoardLine {
    const char* text;
    CommandKind kind;
    int64_t amount;
    const char* commandText;
    TAV::TS_POINT to;
};

class BoardLines : public ::testing::TestWithParam<BoardLine> {};

TEST_P(BoardLines, BecomeTheirCommand) {
    const ParsedScript script = parseScript(GetParam().text);
    ASSERT_EQ(script.error, "");
    EXPECT_EQ(script.commands.front().kind, GetParam().kind);
    EXPECT_EQ(script.commands.front().amount, GetParam().amount);
    EXPECT_EQ(script.commands.front().text, GetParam().commandText);
    EXPECT_EQ(script.commands.front().to, GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    Replay, BoardLines,
    ::testing::Values(BoardLine{"solve", CommandKind::Solve, 0, "", {}},
                      BoardLine{"hint  # the counter", CommandKind::Hint, 0, "", {}},
                      BoardLine{"mistakes 2", CommandKind::Mistakes, 2, "", {}},
                      BoardLine{"settle sources 1", CommandKind::Settle, 1, "", {}},
                      BoardLine{"dismiss Trophy_Get 512 494", CommandKind::Dismiss, 0, "Trophy_Get", {512, 494}}));

// Commands that name a window or a level. frames is the timeout: kDefaultUntilFrames for
// click-control, click-item and start-level, and 0 for state and dismiss.
struct NamedLine {
    const char* text;
    CommandKind kind;
    const char* window;
    int pack;
    int target;
    int frames;
};

class NamedLines : public ::testing::TestWithParam<NamedLine> {};

// The only dismiss here names a control id, so byControl must be true for that case and false for
// all the others.
TEST_P(NamedLines, BecomeTheirCommandWithTheDefaultTimeout) {
    const ParsedScript script = parseScript(GetParam().text);
    ASSERT_EQ(script.error, "");
    const ScriptCommand& command = script.commands.front();
    EXPECT_EQ(command.kind, GetParam().kind);
    EXPECT_EQ(command.text, GetParam().window);
    EXPECT_EQ(command.pack, GetParam().pack);
    EXPECT_EQ(command.target, GetParam().target);
    EXPECT_EQ(command.frames, GetParam().frames);
    EXPECT_EQ(command.byControl, GetParam().kind == CommandKind::Dismiss);
}

INSTANTIATE_TEST_SUITE_P(
    Replay, NamedLines,
    ::testing::Values(NamedLine{"state  # for the log", CommandKind::State, "", 0, 0, 0},
                      NamedLine{"click-control Title 1", CommandKind::ClickControl, "Title", 0, 1, kDefaultUntilFrames},
                      NamedLine{"click-item Levels 17", CommandKind::ClickItem, "Levels", 0, 17, kDefaultUntilFrames},
                      NamedLine{"start-level 2 5", CommandKind::StartLevel, "", 2, 5, kDefaultUntilFrames},
                      NamedLine{"dismiss Trophy_Get 1", CommandKind::Dismiss, "Trophy_Get", 0, 1, 0}));

// "as NAME" names a measure; without it, the figure's own name ("sources") is used. "within P% of
// NAME" is relative with amount P, while "at most N" is an absolute limit with relative false.
TEST(ReplayScript, FiguresAreMeasuredUnderANameAndExpectedAgainstItOrALimit) {
    const ParsedScript script = parseScript(
        "measure memory as start\nmeasure sources\nexpect records within 5% of first\nexpect sources at most 0\n");
    ASSERT_EQ(script.error, "");
    const std::vector<ScriptCommand>& commands = script.commands;
    EXPECT_EQ(commands[0].kind, CommandKind::Measure);
    EXPECT_EQ(commands[0].figure, Figure::Memory);
    EXPECT_EQ(commands[0].text, "start");
    EXPECT_EQ(commands[1].text, "sources") << "a figure measured without a name keeps its own";
    EXPECT_EQ(commands[2].kind, CommandKind::ExpectFigure);
    EXPECT_EQ(commands[2].figure, Figure::Records);
    EXPECT_TRUE(commands[2].relative);
    EXPECT_EQ(commands[2].amount, 5);
    EXPECT_EQ(commands[2].text, "first");
    EXPECT_EQ(commands[3].figure, Figure::Sources);
    EXPECT_FALSE(commands[3].relative);
    EXPECT_EQ(commands[3].amount, 0);
}

TEST(ReplayScript, RepeatsUnrollTheirLinesKeepingTheLineNumbers) {
    const ParsedScript script = parseScript("repeat 2\n  solve\n  repeat 3\n    hint\n  end\nend\nquit\n");
    ASSERT_EQ(script.error, "");
    std::vector<int> lines;
    for (const ScriptCommand& command : script.commands) {
        lines.push_back(command.line);
    }
    EXPECT_EQ(lines, (std::vector<int>{2, 4, 4, 4, 2, 4, 4, 4, 7}));
}

TEST(ReplayScript, ARepeatLeftOpenOrTooLargeIsRefused) {
    EXPECT_EQ(parseScript("wait 1\nrepeat 2\nsolve\n").error, "line 2: this \"repeat\" has no \"end\"");
    const ParsedScript huge = parseScript("repeat 100000\nrepeat 100000\nwait 1\nend\nend\n");
    EXPECT_TRUE(huge.commands.empty());
    EXPECT_NE(huge.error.find("line 5: the repeats make more than"), std::string::npos) << huge.error;
}

TEST(ReplayScript, EveryScriptEndsWithOneQuit) {
    const ParsedScript plain = parseScript("wait 1\r\nkey Space\r\n");
    ASSERT_EQ(plain.commands.size(), 3u);
    EXPECT_EQ(plain.commands[1].line, 2) << "a CR before the line feed belongs to the line end";
    EXPECT_EQ(plain.commands.back().kind, CommandKind::Quit);
    EXPECT_EQ(plain.commands.back().line, 0) << "the added quit is the script's end, not a line";

    const ParsedScript quitting = parseScript("wait 1\nquit\n");
    ASSERT_EQ(quitting.commands.size(), 2u);
    EXPECT_EQ(quitting.commands.back().line, 2);

    const ParsedScript empty = parseScript("# nothing but talk\n\n");
    ASSERT_EQ(empty.commands.size(), 1u);
    EXPECT_EQ(empty.commands.front().kind, CommandKind::Quit);
}

}  // namespace
}  // namespace replay::testing
