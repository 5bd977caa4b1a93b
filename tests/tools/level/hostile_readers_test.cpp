// Hostile input for each outside-format reader: every case is refused with
// a message that begins with the file (and the line, where the fault has
// one) and says what is wrong, and leaves the caller's puzzle untouched.
#include <gtest/gtest.h>

#include <functional>

#include "game/puzzle/imports/corpus_import.h"
#include "game/puzzle/imports/puzzle_set_import.h"

namespace {

using Reader = std::function<bool(std::string_view, const std::string&, puzzles::ImportedPuzzle&, std::string&)>;

// One refused input: the reader to call, the text it gets, and two checks on the error.
// `messageStart` must come right after "Import: \"in\"" at the very start, while `says` may appear
// anywhere. `name` becomes the test's suffix through the name generator at the end of the
// instantiation, so each name must be unique and made only of letters, digits and underscores.
struct HostileCase {
    const char* name;
    Reader reader;
    std::string text;
    // It is " line N: " when the fault sits on one line, and ": " when it belongs to the whole
    // file, such as a count that does not match, a size out of range or an empty text.
    std::string messageStart;  // after "Import: \"in\""
    std::string says;          // a part of the reason
};

class HostileReaderTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileReaderTest, RefusesWithFileLineAndReason) {
    const HostileCase& hostile = GetParam();
    puzzles::ImportedPuzzle imported;
    // The seeded title lets the last check catch a reader that writes part of a puzzle into the
    // output before it refuses.
    imported.title = "untouched";
    std::string error;
    EXPECT_FALSE(hostile.reader(hostile.text, "in", imported, error));
    // `rfind(prefix, 0)` can only match at position 0, so this passes only when the error begins
    // with the file name and then `messageStart`.
    EXPECT_EQ(error.rfind("Import: \"in\"" + hostile.messageStart, 0), 0u) << error;
    EXPECT_NE(error.find(hostile.says), std::string::npos) << error;
    EXPECT_EQ(imported.title, "untouched");
}

// Each parser shares the signature (text, file name, output, error), so it converts to the common
// `Reader` type and the cases can hold any of them.
const Reader kNon = puzzles::parseNonClues;
const Reader kNin = puzzles::parseNinClues;
const Reader kSet = puzzles::parsePuzzleSet;

// The header "1 300" asks for height 300. The 600 blank lines give the text more than the 301 clue
// lines that header calls for.
std::string bigNin() {
    return "1 300\n" + std::string(300 * 2, '\n');
}

std::string setOf(const std::string& inside) {
    return "<puzzleset>\n<puzzle>\n" + inside + "\n</puzzle>\n</puzzleset>\n";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, HostileReaderTest,
    ::testing::Values(
        HostileCase{"NonHugeNumber", kNon, "width 1\nheight 1\nrows\n99999999999\ncolumns\n1\n",
                    " line 4: ", "\"99999999999\" is not a clue number"},
        HostileCase{"NonNegativeClue", kNon, "width 1\nheight 1\nrows\n-1\ncolumns\n1\n",
                    " line 4: ", "the clue number -1 is negative"},
        HostileCase{"NonWord", kNon, "width 2\nheight 1\nrows\n1,x\ncolumns\n1\n0\n",
                    " line 4: ", "\"x\" is not a clue number"},
        HostileCase{"NonRunsWiderThanTheLine", kNon, "width 3\nheight 1\nrows\n2,2\ncolumns\n1\n1\n1\n",
                    " line 4: ", "the clue \"2,2\" needs 5 cells, the row has 3"},
        HostileCase{"NonZeroAmongRuns", kNon, "width 3\nheight 1\nrows\n1,0\ncolumns\n1\n0\n0\n",
                    " line 4: ", "a 0 among other numbers"},
        HostileCase{"NonMissingColumns", kNon, "width 2\nheight 1\nrows\n1\n", ": ", "gives 0 column clues"},
        HostileCase{"NonNoSize", kNon, "rows\n1\ncolumns\n1\n", ": ", "the width 0 is not from 1 to 200"},
        HostileCase{"NonTooWide", kNon, "width 100000\nheight 1\n", ": ", "the width 100000 is not from 1 to 200"},
        HostileCase{"NonBadWidth", kNon, "width 1e9\nheight 1\n", " line 1: ", "the width \"1e9\" is not a whole"},
        HostileCase{"NonGoalOfOtherClues", kNon, "width 1\nheight 1\nrows\n1\ncolumns\n1\ngoal \"0\"\n",
                    " line 7: ", "the goal does not give the file's clues"},
        HostileCase{"NonShortGoal", kNon, "width 2\nheight 1\nrows\n1\ncolumns\n1\n0\ngoal 1\n",
                    " line 8: ", "the goal is not 2 cells"},
        HostileCase{"NinNoSize", kNin, "x\n", " line 1: ", "the first line must be the width and the height"},
        HostileCase{"NinEmpty", kNin, "", ": ", "is empty"},
        HostileCase{"NinTooTall", kNin, bigNin(), ": ", "the height 300 is not from 1 to 200"},
        HostileCase{"NinMissingColumn", kNin, "2 1\n1\n1\n", ": ", "gives 1 column clues for a width of 2"},
        HostileCase{"NinClueTooLong", kNin, "1 1\n2\n1\n", " line 2: ", "the clue \"2\" needs 2 cells"},
        HostileCase{"SetNotXml", kSet, "<puzzleset><puzzle>", ": ", "is not well-formed XML"},
        HostileCase{"SetNoPuzzle", kSet, "<puzzleset/>", ": ", "holds no <puzzleset><puzzle>"},
        HostileCase{"SetColoured", kSet, setOf("<color name=\"white\"/><color name=\"black\"/><color name=\"red\"/>"),
                    " line 2: ", "is a coloured puzzle"},
        HostileCase{"SetColouredCount", kSet,
                    setOf("<clues type=\"rows\"><line><count color=\"red\">1</count></line></clues>"),
                    " line 2: ", "is a coloured puzzle"},
        HostileCase{"SetNegativeCount", kSet, setOf("<clues type=\"rows\">\n<line><count>-3</count></line></clues>"),
                    " line 4: ", "the clue number -3 is negative"},
        HostileCase{"SetUnknownClues", kSet, setOf("<clues type=\"diagonals\"/>"),
                    " line 3: ", "not \"rows\" or \"columns\""},
        HostileCase{"SetMissingRows", kSet, setOf("<clues type=\"columns\"><line/></clues>"), ": ",
                    "the height 0 is not from 1 to 200"}),
    [](const ::testing::TestParamInfo<HostileCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
