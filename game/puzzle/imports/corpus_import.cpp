// The text readers: lines are numbered as a text editor numbers them, and
// the clues end in the checks shared with the XML reader.
#include "game/puzzle/imports/corpus_import.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "game/puzzle/imports/clue_sheet.h"

namespace puzzles {

namespace {

using game::solver::Cell;
using game::solver::Clue;

// A kept line with its 1-based number in the file. Blank lines are counted before they are
// dropped, so a message names the same line an editor shows.
struct TextLine {
    int number = 0;
    std::string_view text;  // without the line break and surrounding blanks
};

// Strips spaces, tabs and carriage returns from both ends, so "  3 1\r" becomes "3 1". A line made
// only of those gives an empty view.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Cuts the text at each '\n' and numbers every line, blank ones too, but keeps only lines that are
// not empty once trimmed. The views point into `text`, so the caller's buffer must outlive the
// result. A last line without '\n' is still read, and a trailing '\n' adds no line.
std::vector<TextLine> contentLines(std::string_view text) {
    std::vector<TextLine> lines;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        ++number;
        const std::string_view line = trimmed(text.substr(0, end));
        if (!line.empty())
            lines.push_back({number, line});
        // With no '\n' left this was the last line; otherwise the rest starts just after the
        // break.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

// Drops one pair of enclosing double quotes, only when both ends carry one; a lone `"` (size 1)
// comes back unchanged.
std::string_view unquoted(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

// The whole text must be one int: "12" passes, while "12x", an empty text or a number beyond int
// fails. from_chars takes a '-' but not a '+'; the range is judged later by finishSheet.
bool readSide(std::string_view text, int& side) {
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), side);
    return fault == std::errc() && end == text.data() + text.size();
}

// A line opening with a digit or a sign is a clue line, so a keyword line inside a section ends
// the clues. Signs count too, so such a line goes to readClueNumbers and is not taken as a
// keyword. The line is never empty, because contentLines drops empty lines.
bool startsClue(std::string_view line) {
    return std::isdigit(static_cast<unsigned char>(line.front())) != 0 || line.front() == '-' || line.front() == '+';
}

// The goal: one '0' or '1' a cell, row by row; its clues must be the file's.
bool readGoal(std::string_view text, int line, const std::string& name, ImportedPuzzle& imported, std::string& error) {
    // finishSheet has already made this puzzle, so its width and height are within range.
    const game::solver::Nonogram& puzzle = imported.puzzle;
    const size_t cells = static_cast<size_t>(puzzle.width) * static_cast<size_t>(puzzle.height);
    game::solver::Grid goal;
    // Reading stops at the first other symbol, and the two size checks below catch both cases. For
    // a 2x2 puzzle "0110" passes, "01a0" stops at 2 cells, and "01101" is 5 characters long.
    for (const char symbol : text) {
        if (symbol != '0' && symbol != '1')
            break;
        goal.push_back(symbol == '1' ? Cell::Filled : Cell::Empty);
    }
    if (goal.size() != cells || text.size() != cells) {
        error = importPlace(name, line) + "the goal is not " + std::to_string(cells) + " cells of '0' and '1'";
        return false;
    }
    // Clues are rebuilt from the goal and compared with the file's, which proves the goal solves
    // this very puzzle.
    const game::solver::Nonogram solved = game::solver::nonogramFromSolution(puzzle.width, puzzle.height, goal);
    if (solved.rowClues != puzzle.rowClues || solved.columnClues != puzzle.columnClues) {
        error = importPlace(name, line) + "the goal does not give the file's clues";
        return false;
    }
    // The goal is stored only after both checks, so `imported.goal` stays empty on failure.
    imported.goal = std::move(goal);
    return true;
}

// One keyword line of a ".non" file; `section` follows "rows" and "columns".
bool readNonKeyword(const TextLine& line, ClueSheet& sheet, int& section, std::string& goalText, int& goalLine,
                    std::string& title, const std::string& name, std::string& error) {
    // The keyword runs up to the first blank; the value is the trimmed rest, or empty when there
    // is no blank.
    const size_t blank = line.text.find_first_of(" \t");
    const std::string_view keyword = line.text.substr(0, blank);
    const std::string_view value =
        blank == std::string_view::npos ? std::string_view{} : trimmed(line.text.substr(blank));
    // Every keyword line sets the section anew. "rows" opens 1 and "columns" opens 2; any other
    // keyword, known or not, closes clue reading. Unknown keywords are otherwise ignored.
    section = keyword == "rows" ? 1 : keyword == "columns" ? 2 : 0;
    if (keyword == "width" || keyword == "height") {
        if (!readSide(value, keyword == "width" ? sheet.width : sheet.height)) {
            error = importPlace(name, line.number) + "the " + std::string(keyword) + " \"" + std::string(value) +
                    "\" is not a whole number";
            return false;
        }
    } else if (keyword == "goal") {
        // A later "goal" line replaces an earlier one. A goalLine above 0 marks that a goal was
        // seen.
        goalText = unquoted(value);
        goalLine = line.number;
    } else if (keyword == "title") {
        title = unquoted(value);
    }
    return true;
}

}  // namespace

// All work goes into locals and is moved into `imported` only on success, so the caller's value is
// untouched after any error.
bool parseNonClues(std::string_view text, const std::string& name, ImportedPuzzle& imported, std::string& error) {
    ClueSheet sheet;
    ImportedPuzzle made;
    int section = 0;
    std::string goalText;
    int goalLine = 0;
    for (const TextLine& line : contentLines(text)) {
        // Before any section a number line goes to readNonKeyword, which ignores it as an unknown
        // keyword.
        if (section != 0 && startsClue(line.text)) {
            Clue clue;
            std::string problem;
            if (!readClueNumbers(line.text, ',', clue, problem)) {
                error = importPlace(name, line.number) + problem;
                return false;
            }
            (section == 1 ? sheet.rows : sheet.columns).push_back(clue);
            (section == 1 ? sheet.rowLines : sheet.columnLines).push_back(line.number);
        } else if (!readNonKeyword(line, sheet, section, goalText, goalLine, made.title, name, error)) {
            return false;
        }
    }
    // The goal is checked after finishSheet because readGoal compares it against the clues made
    // there.
    if (!finishSheet(sheet, name, made.puzzle, error))
        return false;
    if (goalLine > 0 && !readGoal(goalText, goalLine, name, made, error))
        return false;
    imported = std::move(made);
    return true;
}

bool parseNinClues(std::string_view text, const std::string& name, ImportedPuzzle& imported, std::string& error) {
    const std::vector<TextLine> lines = contentLines(text);
    ClueSheet sheet;
    if (lines.empty()) {
        error = importPlace(name, 0) + "is empty";
        return false;
    }
    const std::string_view first = lines.front().text;
    const size_t blank = first.find_first_of(" \t");
    // The first line needs a blank between two whole numbers: "10 5" gives width 10 and height 5,
    // while "10" alone fails.
    if (blank == std::string_view::npos || !readSide(first.substr(0, blank), sheet.width) ||
        !readSide(trimmed(first.substr(blank)), sheet.height)) {
        error = importPlace(name, lines.front().number) + "the first line must be the width and the height";
        return false;
    }
    std::string problem;
    // Lines after the last column clue are not part of the puzzle.
    const size_t wanted = static_cast<size_t>(sheet.width) + static_cast<size_t>(sheet.height);
    for (size_t index = 1; index < lines.size() && index <= wanted; ++index) {
        Clue clue;
        if (!readClueNumbers(lines[index].text, ' ', clue, problem)) {
            error = importPlace(name, lines[index].number) + problem;
            return false;
        }
        // The first `height` clues fill the rows and the rest the columns. With height 3, clues 1
        // to 3 are rows and 4 and 5 are columns.
        const bool isRow = static_cast<int>(sheet.rows.size()) < sheet.height;
        (isRow ? sheet.rows : sheet.columns).push_back(clue);
        (isRow ? sheet.rowLines : sheet.columnLines).push_back(lines[index].number);
    }
    ImportedPuzzle made;
    if (!finishSheet(sheet, name, made.puzzle, error))
        return false;
    imported = std::move(made);
    return true;
}

}  // namespace puzzles
