// Reading the level tool's inputs by their extension.
#include "tools/level/loaded_puzzle.h"

#include <pugixml.hpp>

#include <sstream>

#include "tools/level/corpus_import.h"
#include "tools/level/puzzle_source.h"

namespace puzzles {

namespace {

using game::solver::Cell;
using game::solver::Grid;

// Boards the game can show are far smaller; this only stops absurd input.
constexpr int kLargestLevelSide = 200;

// Maps the three cell type constants of a level document to solver cells; any other value returns
// false and leaves `cell` as it was.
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

// On a parse failure `loaded` is not touched; on success the clues are derived from the drawn
// solution, and the picture itself is kept as the drawing.
bool loadSource(std::string_view text, const std::string& name, LoadedPuzzle& loaded, std::string& error) {
    PuzzleSource source;
    if (!parsePuzzleSource(text, name, source, error))
        return false;
    loaded.puzzle = game::solver::nonogramFromSolution(source.width, source.height, source.solution);
    loaded.drawing = source.solution;
    return true;
}

bool loadCorpus(std::string_view text, const std::string& name, bool isNon, LoadedPuzzle& loaded, std::string& error) {
    // Corpus files carry only clues, so a drawing left from an earlier load is cleared first, even
    // when the parse then fails.
    loaded.drawing.reset();
    return isNon ? parseNonClues(text, name, loaded.puzzle, error) : parseNinClues(text, name, loaded.puzzle, error);
}

}  // namespace

// Reads "W H" from the grid setting, for example "15 10" for width 15 and height 10, then one cell
// per child of gElements in document order, whatever the child's element name. A missing attribute
// reads as an empty string, the extraction fails and both sides stay 0, which the range check
// rejects.
bool parseLevelDocument(std::string_view text, const std::string& name, LoadedPuzzle& loaded, std::string& error) {
    pugi::xml_document document;
    const std::string problem = "Level: \"" + name + "\" ";
    if (!document.load_buffer(text.data(), text.size())) {
        error = problem + "is not well-formed XML";
        return false;
    }
    const pugi::xml_node root = document.document_element();
    std::istringstream gridText(root.child("settings").attribute("grid").as_string());
    int width = 0;
    int height = 0;
    gridText >> width >> height;
    // Capping each side at 200 keeps width * height at or below 40000, so the products below
    // cannot overflow an int.
    if (width <= 0 || height <= 0 || width > kLargestLevelSide || height > kLargestLevelSide) {
        error = problem + "has no usable \"grid\" setting";
        return false;
    }
    Grid cells;
    for (const pugi::xml_node element : root.child("gElements").children()) {
        Cell cell{};
        if (!cellOfType(element.attribute("type").as_int(), cell)) {
            error = problem + "has a cell whose \"type\" is not 100, 101 or 103";
            return false;
        }
        cells.push_back(cell);
    }
    // The cell count must match the grid exactly: a 15 by 10 grid needs 150 children, and both a
    // shortfall and an excess fail.
    if (cells.size() != static_cast<size_t>(width * height)) {
        error = problem + "holds " + std::to_string(cells.size()) + " cells, its grid needs " +
                std::to_string(width * height);
        return false;
    }
    // `loaded` is written only after every check has passed, so a rejected document leaves it
    // unchanged.
    loaded.puzzle = game::solver::nonogramFromSolution(width, height, cells);
    loaded.drawing = std::move(cells);
    return true;
}

// Chooses the parser by an exact, case-sensitive match on the extension, so ".TXT" is rejected. A
// read failure returns readTextFile's own message.
bool loadPuzzleFile(const std::filesystem::path& path, LoadedPuzzle& loaded, std::string& error) {
    std::string text;
    if (!readTextFile(path, text, error))
        return false;
    const std::string name = path.string();
    const std::string extension = path.extension().string();
    if (extension == ".txt")
        return loadSource(text, name, loaded, error);
    if (extension == ".xml")
        return parseLevelDocument(text, name, loaded, error);
    if (extension == ".non" || extension == ".nin")
        return loadCorpus(text, name, extension == ".non", loaded, error);
    error = "Level tool: \"" + name + "\" is not a .txt, .xml, .non or .nin file";
    return false;
}

}  // namespace puzzles
