// The board commands' arithmetic: which drags solve a board and which cells a
// fill gets wrong, on small boards written as text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/replay/board_strokes.h"

namespace replay::testing {
namespace {

// '#' filled and closed, 'o' filled and open, '.' empty and closed, '-' empty
// and open, 'L' filled and locked, '~' inert (no cell at all). Cell (row,
// col) has its centre at (10 col, 100 row). Given column by column, so
// that the readers must order the cells themselves.
std::vector<BoardCell> boardFrom(const std::vector<std::string>& rows) {
    std::vector<BoardCell> cells;
    for (size_t col = 0; col < rows.front().size(); ++col) {
        for (size_t row = 0; row < rows.size(); ++row) {
            const char mark = rows[row][col];
            if (mark == '~') {
                continue;
            }
            const int r = static_cast<int>(row);
            const int c = static_cast<int>(col);
            cells.push_back({r,
                             c,
                             mark == '#' || mark == 'o' || mark == 'L',
                             mark == '#' || mark == '.' || mark == 'L',
                             mark == 'L',
                             {10 * c, 100 * r}});
        }
    }
    return cells;
}

std::string strokesText(const std::vector<Stroke>& strokes) {
    std::string text;
    for (const Stroke& stroke : strokes) {
        text.append("(").append(std::to_string(stroke.from.x)).append(",").append(std::to_string(stroke.from.y));
        text.append(")-(").append(std::to_string(stroke.to.x)).append(",").append(std::to_string(stroke.to.y));
        text.append(") ");
    }
    return text;
}

struct StrokeCase {
    const char* what;
    std::vector<std::string> board;
    const char* strokes;
};

class SolutionStrokes : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(SolutionStrokes, DragEveryRunThatStillHasAClosedCell) {
    EXPECT_EQ(strokesText(solutionStrokes(boardFrom(GetParam().board))), GetParam().strokes) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Replay, SolutionStrokes,
                         ::testing::Values(StrokeCase{"runs row by row, a single cell as a drag onto itself",
                                                      {"##.#", ".##.", "#..."},
                                                      "(0,0)-(10,0) (30,0)-(30,0) (10,100)-(20,100) (0,200)-(0,200) "},
                                           StrokeCase{
                                               "a run already open is left alone; a partly open one is dragged whole",
                                               {"oo.#", "o#o-"},
                                               "(30,0)-(30,0) (0,100)-(20,100) "},
                                           StrokeCase{"a run does not go on into the next row",
                                                      {"..##", "##.."},
                                                      "(20,0)-(30,0) (0,100)-(10,100) "},
                                           StrokeCase{"an inert cell ends a run; a locked cell keeps its run shut",
                                                      {"#~##", "L#.#"},
                                                      "(0,0)-(0,0) (20,0)-(30,0) (30,100)-(30,100) "},
                                           StrokeCase{"a solved board needs nothing", {"oo", "--"}, ""}));

TEST(WrongCells, AreClosedUnlockedEmptyCellsRowByRowUpToTheCount) {
    const std::vector<BoardCell> cells = boardFrom({"#.-.", "..#~"});
    EXPECT_EQ(wrongCells(cells, 3), (std::vector<TAV::TS_POINT>{{10, 0}, {30, 0}, {0, 100}}));
    EXPECT_EQ(wrongCells(cells, 10).size(), 4u) << "no more than the board has";
    EXPECT_TRUE(wrongCells(boardFrom({"#-", "o#"}), 1).empty());
}

}  // namespace
}  // namespace replay::testing
