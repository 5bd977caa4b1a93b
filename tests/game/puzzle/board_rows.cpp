// The rows-of-characters boards of the puzzle tests.
#include "tests/game/puzzle/board_rows.h"

namespace game::testing {
namespace {

// One length for each clue, in the line's order.
std::vector<int> lengthsOf(const GG_CLUE_LINE& line) {
    std::vector<int> lengths;
    for (const auto& clue : line) {
        lengths.push_back(clue->length);
    }
    return lengths;
}

// For example, a line whose second clue alone is done gives "-D".
std::string doneOf(const GG_CLUE_LINE& line) {
    std::string marks;
    for (const auto& clue : line) {
        marks += clue->done != 0 ? 'D' : '-';
    }
    return marks;
}

}  // namespace

// Any character other than '#' or 'x' becomes empty, '.' and unexpected characters alike.
int cellTypeOf(char symbol) {
    switch (symbol) {
        case '#':
            return EL_FILLED;
        case 'x':
            return EL_INERT;
        default:
            return EL_EMPTY;
    }
}

// Each cell carries its type, row and column; a cell's list position equals row * width + col only
// when all rows are as long as the first, which cell() relies on.
GG_CELL_LIST cellsFromRows(const BoardRows& rows) {
    GG_CELL_LIST cells;
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t col = 0; col < rows[row].size(); ++col) {
            cells.push_back(
                std::make_unique<GG_ELEMENT>(cellTypeOf(rows[row][col]), static_cast<int>(row), static_cast<int>(col)));
        }
    }
    return cells;
}

// The XML holds only each cell's type, one <e> per character in row-major order, so positions come
// from order alone; ".#" gives two elements, empty then filled.
std::string gElementsXml(const BoardRows& rows) {
    std::string xml = "<gElements>";
    for (const std::string& row : rows) {
        for (char symbol : row) {
            xml += "<e type=\"" + std::to_string(cellTypeOf(symbol)) + "\"/>";
        }
    }
    return xml + "</gElements>";
}

TestBoard::TestBoard(const BoardRows& rows) : cells(cellsFromRows(rows)) {
    // The width comes from the first row, so rows must not be empty.
    board.Build(cells, static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
}

GG_ELEMENT& TestBoard::cell(int row, int col) const {
    // Index is col + row * cols with no bounds check; with 5 columns, (1, 2) is cell 7.
    return *cells[static_cast<size_t>(col + row * board.cols)];
}

// Filled cells are filled and all others crossed.
void TestBoard::open(int row, int col) {
    GG_ELEMENT& opened = cell(row, col);
    if (opened.IsFilled()) {
        opened.Fill(0.0f);
    } else {
        opened.Cross(0.0f);
    }
    // The clues are updated after the cell changes, so the row and column see its new state.
    board.UpdateClues(row, col);
}

std::vector<int> TestBoard::rowLengths(int row) const {
    // The row index into rowClues is not checked.
    return lengthsOf(board.rowClues[static_cast<size_t>(row)]);
}

std::vector<int> TestBoard::columnLengths(int col) const {
    return lengthsOf(board.colClues[static_cast<size_t>(col)]);
}

std::string TestBoard::rowDone(int row) const {
    return doneOf(board.rowClues[static_cast<size_t>(row)]);
}

std::string TestBoard::columnDone(int col) const {
    return doneOf(board.colClues[static_cast<size_t>(col)]);
}

}  // namespace game::testing
