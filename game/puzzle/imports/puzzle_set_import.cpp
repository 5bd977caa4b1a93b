// The XML export read with pugixml; messages give the line of the element
// at fault, counted from its byte offset.
#include "game/puzzle/imports/puzzle_set_import.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>

#include "game/puzzle/imports/clue_sheet.h"

namespace puzzles {

namespace {

// Holds the caller's name and error by reference, so it must not outlive the call to
// parsePuzzleSet.
struct Reading {
    std::string_view text;
    const std::string& name;
    std::string& error;

    // offset_debug gives the node's byte offset in the parsed text, or a negative value when
    // unknown. The line is 1 plus the newlines before that offset; an unknown offset gives 0,
    // meaning no line.
    int lineOf(const pugi::xml_node node) const {
        const ptrdiff_t offset = node.offset_debug();
        if (offset < 0 || static_cast<size_t>(offset) > text.size())
            return 0;
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
    }
    // Always returns false, so callers can return its result directly.
    bool fail(const pugi::xml_node node, const std::string& problem) const {
        error = importPlace(name, lineOf(node)) + problem;
        return false;
    }
};

// More than two colours, or a count in a colour other than the puzzle's
// default, makes a coloured puzzle.
bool isColoured(const pugi::xml_node puzzle) {
    const auto colours = puzzle.children("color");
    if (std::distance(colours.begin(), colours.end()) > 2)
        return true;
    // When the puzzle has no "defaultcolor", "black" is the ink each count is compared with.
    const char* ink = puzzle.attribute("defaultcolor").as_string("black");
    for (const pugi::xml_node clues : puzzle.children("clues")) {
        for (const pugi::xml_node line : clues.children("line")) {
            for (const pugi::xml_node count : line.children("count")) {
                const pugi::xml_attribute colour = count.attribute("color");
                // A <count> without a "color" attribute is taken to be in the default ink.
                if (colour && std::strcmp(colour.value(), ink) != 0)
                    return true;
            }
        }
    }
    return false;
}

bool readLines(const Reading& reading, const pugi::xml_node clues, std::vector<game::solver::Clue>& lines,
               std::vector<int>& numbers) {
    // Each <line> gives one clue, in document order. Several <clues> blocks of one type append to
    // the same list.
    for (const pugi::xml_node line : clues.children("line")) {
        game::solver::Clue clue;
        for (const pugi::xml_node count : line.children("count")) {
            game::solver::Clue number;
            std::string problem;
            // Each <count> must hold exactly one number. When readClueNumbers succeeds but finds a
            // different count, it leaves no problem, so the fixed message is used.
            if (!readClueNumbers(count.text().get(), ' ', number, problem) || number.size() != 1)
                return reading.fail(count, problem.empty() ? "a <count> holds more than one number" : problem);
            clue.push_back(number.front());
        }
        // An empty <line/> becomes the clue {0}, the empty line.
        if (clue.empty())
            clue.push_back(0);
        // A 0 is allowed only alone, so {2,0} is refused here with the line's place.
        if (clue.size() > 1 && std::find(clue.begin(), clue.end(), 0) != clue.end())
            return reading.fail(line, "a <line> holds a count of 0 among other counts");
        lines.push_back(std::move(clue));
        numbers.push_back(reading.lineOf(line));
    }
    return true;
}

}  // namespace

bool parsePuzzleSet(std::string_view text, const std::string& name, ImportedPuzzle& imported, std::string& error) {
    const Reading reading{text, name, error};
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        // pugixml's message is added, but no line is named.
        error = importPlace(name, 0) + "is not well-formed XML (" + parsed.description() + ")";
        return false;
    }
    // Only the first <puzzle> of a root named by kPuzzleSetElement is read; others are ignored.
    const pugi::xml_node puzzle = document.child(kPuzzleSetElement).child("puzzle");
    if (!puzzle) {
        error = importPlace(name, 0) + "holds no <puzzleset><puzzle>";
        return false;
    }
    if (isColoured(puzzle))
        return reading.fail(puzzle, "is a coloured puzzle; only black-and-white puzzles are read");
    ClueSheet sheet;
    for (const pugi::xml_node clues : puzzle.children("clues")) {
        const std::string type = clues.attribute("type").as_string();
        if (type != "rows" && type != "columns")
            return reading.fail(clues, "<clues> has the type \"" + type + "\", not \"rows\" or \"columns\"");
        const bool rows = type == "rows";
        if (!readLines(reading, clues, rows ? sheet.rows : sheet.columns, rows ? sheet.rowLines : sheet.columnLines))
            return false;
    }
    // The text is at most a few megabytes, so the counts fit an int.
    sheet.height = static_cast<int>(sheet.rows.size());
    sheet.width = static_cast<int>(sheet.columns.size());
    ImportedPuzzle made;
    if (!finishSheet(sheet, name, made.puzzle, error))
        return false;
    // child_value gives "" when there is no <title>, so the title stays empty.
    made.title = puzzle.child_value("title");
    imported = std::move(made);
    return true;
}

}  // namespace puzzles
