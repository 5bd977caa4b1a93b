// The shared clue checks of the outside formats.
#include "game/puzzle/imports/clue_sheet.h"

#include <charconv>
#include <cstdint>

namespace puzzles {

namespace {

using game::solver::Clue;

// The runs are joined with commas, so {3,1,2} becomes "3,1,2" and an empty clue becomes "".
std::string clueText(const Clue& clue) {
    std::string text;
    for (const int run : clue)
        text += (text.empty() ? "" : ",") + std::to_string(run);
    return text;
}

bool checkSide(int side, const char* what, const std::string& name, std::string& error) {
    if (side >= 1 && side <= kLargestImportSide)
        return true;
    error = importPlace(name, 0) + "the " + what + " " + std::to_string(side) + " is not from 1 to " +
            std::to_string(kLargestImportSide);
    return false;
}

// The number of clues must equal the side. For example, 4 row clues for a height of 5 gives "gives
// 4 row clues for a height of 5".
bool checkCount(size_t count, int side, const char* lines, const char* side_name, const std::string& name,
                std::string& error) {
    if (count == static_cast<size_t>(side))
        return true;
    error = importPlace(name, 0) + "gives " + std::to_string(count) + " " + lines + " clues for a " + side_name +
            " of " + std::to_string(side);
    return false;
}

// lines[index] is read for every clue index, so lines must hold at least as many entries as clues.
// The error names the source line of the first clue that does not fit.
bool checkFits(const std::vector<Clue>& clues, const std::vector<int>& lines, int length, const char* line_name,
               const std::string& name, std::string& error) {
    for (size_t index = 0; index < clues.size(); ++index) {
        const int64_t span = game::solver::clueSpan(clues[index]);
        if (span <= length)
            continue;
        error = importPlace(name, lines[index]) + "the clue \"" + clueText(clues[index]) + "\" needs " +
                std::to_string(span) + " cells, the " + line_name + " has " + std::to_string(length);
        return false;
    }
    return true;
}

}  // namespace

std::string importPlace(const std::string& name, int line) {
    std::string place = "Import: \"" + name + "\"";
    if (line > 0)
        place += " line " + std::to_string(line);
    return place + ": ";
}

// Numbers are split at spaces, tabs, carriage returns and the separator. For example, "3, 1" with
// ',' yields the words "3", "" and "1", and the empty word between the comma and the space is
// skipped, giving {3,1}.
bool readClueNumbers(std::string_view text, char separator, Clue& clue, std::string& problem) {
    clue.clear();
    size_t position = 0;
    while (position < text.size()) {
        const size_t end = text.find_first_of(std::string(" \t\r") + separator, position);
        // When no split character remains, substr with npos takes the rest of the text.
        const std::string_view word = text.substr(position, end == std::string_view::npos ? end : end - position);
        position = end == std::string_view::npos ? text.size() : end + 1;
        if (word.empty())
            continue;
        int64_t value = 0;
        const auto [stop, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
        // A fully parsed negative number is caught first so that it gets its own message. For
        // example, "-2" parses as an int64.
        if (fault == std::errc() && stop == word.data() + word.size() && value < 0) {
            problem = "the clue number " + std::string(word) + " is negative";
            return false;
        }
        // This rejects trailing characters ("3a"), text that is not a number, values outside int64
        // and values above kLargestImportSide.
        if (fault != std::errc() || stop != word.data() + word.size() || value > kLargestImportSide) {
            problem = "\"" + std::string(word) + "\" is not a clue number (a whole number from 0 to " +
                      std::to_string(kLargestImportSide) + ")";
            return false;
        }
        clue.push_back(static_cast<int>(value));
    }
    // Text that is empty or holds only split characters ends here.
    if (clue.empty()) {
        problem = "the clue has no numbers";
        return false;
    }
    // A 0 is accepted only on its own: {0} passes, while {2,0} is rejected.
    for (const int run : clue) {
        if (run == 0 && clue.size() > 1) {
            problem = "the clue \"" + clueText(clue) + "\" has a 0 among other numbers";
            return false;
        }
    }
    return true;
}

bool finishSheet(const ClueSheet& sheet, const std::string& name, game::solver::Nonogram& puzzle, std::string& error) {
    // The checks run in order and the first failure's message is kept. Sides are checked before
    // counts and counts before fits, so each later check works on values the earlier ones
    // accepted.
    if (!checkSide(sheet.width, "width", name, error) || !checkSide(sheet.height, "height", name, error) ||
        !checkCount(sheet.rows.size(), sheet.height, "row", "height", name, error) ||
        !checkCount(sheet.columns.size(), sheet.width, "column", "width", name, error) ||
        !checkFits(sheet.rows, sheet.rowLines, sheet.width, "row", name, error) ||
        !checkFits(sheet.columns, sheet.columnLines, sheet.height, "column", name, error)) {
        return false;
    }
    game::solver::Nonogram made;
    made.width = sheet.width;
    made.height = sheet.height;
    made.rowClues = sheet.rows;
    made.columnClues = sheet.columns;
    // The start grid has width times height cells, multiplied as size_t, all Unknown; for example,
    // 10 by 15 gives 150 cells.
    made.start.assign(static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height),
                      game::solver::Cell::Unknown);
    // The puzzle is replaced only when every check passes; on failure it keeps its earlier
    // contents.
    puzzle = std::move(made);
    return true;
}

}  // namespace puzzles
