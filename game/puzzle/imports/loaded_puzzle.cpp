// Reading the level tool's inputs by their extension.
#include "game/puzzle/imports/loaded_puzzle.h"

#include <pugixml.hpp>

#include <sstream>

#include "game/puzzle/imports/corpus_import.h"
#include "game/puzzle/imports/puzzle_set_import.h"
#include "game/puzzle/imports/puzzle_source.h"

namespace puzzles {

namespace {

using game::solver::Cell;
using game::solver::Grid;

// Maps a level file's numeric "type" to a cell. Any other value returns false and leaves `cell`
// unchanged.
bool cellOfType(int type, Cell& cell) {
    switch (type) {
        case kLevelCellFilled:
            cell = Cell::Filled;
            return true;
        case kLevelCellEmpty:
            cell = Cell::Empty;
            return true;
        case kLevelCellInert:
            cell = Cell::Inert;
            return true;
        default:
            return false;
    }
}

// A .txt source holds the picture itself, so the clues are derived from it and its solution always
// becomes the drawing.
bool loadSource(std::string_view text, const std::string& name, LoadedPuzzle& loaded, std::string& error) {
    PuzzleSource source;
    if (!parsePuzzleSource(text, name, source, error))
        return false;
    loaded.puzzle = game::solver::nonogramFromSolution(source.width, source.height, source.solution);
    loaded.drawing = source.solution;
    loaded.title = source.title;
    return true;
}

bool loadImported(std::string_view text, const std::string& name, const std::string& extension, LoadedPuzzle& loaded,
                  std::string& error) {
    ImportedPuzzle imported;
    // ".non" and ".nin" go to their text readers. Anything else here is an ".xml" with a puzzleset
    // root, the only other case loadPuzzleFile passes on.
    const bool read = extension == ".non"   ? parseNonClues(text, name, imported, error)
                      : extension == ".nin" ? parseNinClues(text, name, imported, error)
                                            : parsePuzzleSet(text, name, imported, error);
    if (!read)
        return false;
    loaded.puzzle = std::move(imported.puzzle);
    // A file without a goal leaves the drawing empty.
    loaded.drawing = std::move(imported.goal);
    loaded.title = std::move(imported.title);
    return true;
}

// Our levels and the puzzle sites' export share the extension; the root tells them apart.
bool isPuzzleSet(std::string_view text) {
    // When parsing fails the document has no root, whose name is empty, so malformed XML returns
    // false and is left to parseLevelDocument, which reports it.
    pugi::xml_document document;
    document.load_buffer(text.data(), text.size());
    return std::string_view(document.document_element().name()) == kPuzzleSetElement;
}

}  // namespace

bool parseLevelDocument(std::string_view text, const std::string& name, LoadedPuzzle& loaded, std::string& error) {
    pugi::xml_document document;
    const std::string problem = "Level: \"" + name + "\" ";
    if (!document.load_buffer(text.data(), text.size())) {
        error = problem + "is not well-formed XML";
        return false;
    }
    const pugi::xml_node root = document.document_element();
    // "grid" holds "W H", so "10 15" gives width 10 and height 15. A missing attribute reads as
    // "", leaving both at 0, and the check below refuses that.
    std::istringstream gridText(root.child("settings").attribute("grid").as_string());
    int width = 0;
    int height = 0;
    gridText >> width >> height;
    if (width <= 0 || height <= 0 || width > kLargestLevelSide || height > kLargestLevelSide) {
        error = problem + "has no usable \"grid\" setting";
        return false;
    }
    Grid cells;
    // Each child of "gElements" is one cell, taken in document order. A missing "gElements" gives
    // no cells, and the count check below catches that.
    for (const pugi::xml_node element : root.child("gElements").children()) {
        Cell cell{};
        // This is checked before each push, so an overlong list stops at its first extra element.
        if (cells.size() == static_cast<size_t>(width) * static_cast<size_t>(height)) {
            error = problem + "holds more cells than its grid needs";
            return false;
        }
        // A missing or non-numeric "type" reads as 0, which cellOfType refuses.
        if (!cellOfType(element.attribute("type").as_int(), cell)) {
            error = problem + "has a cell whose \"type\" is not 100, 101 or 103";
            return false;
        }
        cells.push_back(cell);
    }
    const size_t wanted = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (cells.size() != wanted) {
        error = problem + "holds " + std::to_string(cells.size()) + " cells, its grid needs " + std::to_string(wanted);
        return false;
    }
    // No title is set here; `loaded.title` keeps whatever it held.
    loaded.puzzle = game::solver::nonogramFromSolution(width, height, cells);
    loaded.drawing = std::move(cells);
    return true;
}

// Chooses the reader by extension, compared exactly, so ".TXT" is refused. The full path is the
// name in every message.
bool loadPuzzleFile(const std::filesystem::path& path, LoadedPuzzle& loaded, std::string& error) {
    std::string text;
    if (!readTextFile(path, text, error))
        return false;
    const std::string name = path.string();
    const std::string extension = path.extension().string();
    if (extension == ".txt")
        return loadSource(text, name, loaded, error);
    // ".xml" is shared: a document whose root is not the puzzle-set element is read as a level.
    if (extension == ".xml" && !isPuzzleSet(text))
        return parseLevelDocument(text, name, loaded, error);
    if (extension == ".xml" || extension == ".non" || extension == ".nin")
        return loadImported(text, name, extension, loaded, error);
    error = "Level tool: \"" + name + "\" is not a .txt, .xml, .non or .nin file";
    return false;
}

}  // namespace puzzles
