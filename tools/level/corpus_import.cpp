// The corpus readers: both end in the same size and clue checks.
#include "tools/level/corpus_import.h"

#include <cctype>
#include <charconv>
#include <sstream>
#include <vector>

namespace puzzles {

namespace {

using game::solver::Clue;
using game::solver::Nonogram;

// Corpus boards are at most a few dozen cells wide; this only stops absurd input.
constexpr int kLargestSide = 200;

// A trailing carriage return is dropped so that CRLF files read like LF ones. Blank lines are
// kept, and a last line without a newline is still returned.
std::vector<std::string> linesOf(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Runs separated by any of `separators`; "0" alone is an empty line.
bool parseClue(const std::string& line, char separator, Clue& clue) {
    // Each part between separators may hold several whitespace-separated numbers, so "1 2,3" with
    // a comma gives runs 1, 2, 3. Zero runs are skipped, so "0" gives an empty clue, and so does
    // an empty part.
    std::istringstream stream(line);
    for (std::string part; std::getline(stream, part, separator);) {
        std::istringstream word(part);
        int run = 0;
        while (word >> run) {
            if (run < 0)
                return false;
            if (run > 0)
                clue.push_back(run);
        }
        // Reading stopped before the end of the part, as with "2x", so the whole clue is refused.
        if (!word.eof())
            return false;
    }
    return true;
}

// Each side must be from 1 to kLargestSide, with exactly height row clues and width column clues;
// anything else is refused with one message.
bool finishPuzzle(Nonogram& parsed, const std::string& name, Nonogram& puzzle, std::string& error) {
    const bool sized =
        parsed.width > 0 && parsed.height > 0 && parsed.width <= kLargestSide && parsed.height <= kLargestSide;
    if (!sized || static_cast<int>(parsed.rowClues.size()) != parsed.height ||
        static_cast<int>(parsed.columnClues.size()) != parsed.width) {
        error = "Import: \"" + name + "\" does not give a size and one clue per row and column";
        return false;
    }
    // Every cell of the starting grid is Unknown; a 10 by 15 board gets 150 of them.
    parsed.start.assign(static_cast<size_t>(parsed.width * parsed.height), game::solver::Cell::Unknown);
    // The puzzle is moved out only on success, so `puzzle` is left untouched when the checks fail.
    puzzle = std::move(parsed);
    return true;
}

// The whole string must be a decimal int. "12a", an empty string or a value that overflows int all
// fail.
bool readNumber(const std::string& text, int& value) {
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return problem == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool parseNonClues(std::string_view text, const std::string& name, Nonogram& puzzle, std::string& error) {
    Nonogram parsed;
    // The clue list that digit-led lines go into. It is null before any "rows" or "columns"
    // keyword and after any other keyword.
    std::vector<Clue>* section = nullptr;
    for (const std::string& line : linesOf(text)) {
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword.empty())
            continue;
        std::string value;
        words >> value;
        // A line is a clue only inside a section and when it starts with a digit; anything else is
        // read as a keyword line.
        const bool isClue = section != nullptr && (std::isdigit(static_cast<unsigned char>(keyword[0])) != 0);
        if (isClue) {
            Clue clue;
            if (!parseClue(line, ',', clue)) {
                error = "Import: \"" + name + "\" has a clue that is not a list of numbers: " + line;
                return false;
            }
            section->push_back(clue);
        } else if (keyword == "width" && !readNumber(value, parsed.width)) {
            parsed.width = 0;
        } else if (keyword == "height" && !readNumber(value, parsed.height)) {
            parsed.height = 0;
        } else {
            // Any keyword other than "rows" or "columns" closes the section, so digit-led lines
            // after it are skipped rather than taken as clues.
            section = keyword == "rows" ? &parsed.rowClues : keyword == "columns" ? &parsed.columnClues : nullptr;
        }
    }
    return finishPuzzle(parsed, name, puzzle, error);
}

bool parseNinClues(std::string_view text, const std::string& name, Nonogram& puzzle, std::string& error) {
    Nonogram parsed;
    const std::vector<std::string> lines = linesOf(text);
    // The first line holds the width, then the height.
    std::istringstream size(lines.empty() ? std::string() : lines.front());
    size >> parsed.width >> parsed.height;
    for (size_t index = 1; index < lines.size(); ++index) {
        // Lines of spaces and tabs are skipped, so blank lines may separate the row block from the
        // column block.
        if (lines[index].find_first_not_of(" \t") == std::string::npos)
            continue;
        Clue clue;
        if (!parseClue(lines[index], ' ', clue)) {
            // The index is zero-based, so one is added to report the line as an editor numbers it.
            error = "Import: \"" + name + "\" line " + std::to_string(index + 1) + " is not a list of numbers";
            return false;
        }
        // The first `height` clue lines fill the rows and the rest the columns. For "3 2", the
        // next two lines are rows and the three after them columns; extra lines make the column
        // count wrong.
        const bool isRow = static_cast<int>(parsed.rowClues.size()) < parsed.height;
        (isRow ? parsed.rowClues : parsed.columnClues).push_back(clue);
    }
    return finishPuzzle(parsed, name, puzzle, error);
}

}  // namespace puzzles
