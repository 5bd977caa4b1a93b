// The level tool's outputs through the engine's whole-file write, and the
// level document through the bake's own writer.
#include "tools/level/level_outputs.h"

#include <span>

#include "engine/runtime/whole_file_write.h"
#include "tools/bake/puzzles_documents.h"

namespace puzzles {

// Views the string's bytes as an unsigned byte span without copying and hands them to the engine's
// whole-file writer; only the Ok result counts as success, and any other result puts the path and
// the writer's own problem text into `error`.
bool writeOutput(const std::string& path, const std::string& bytes, std::string& error) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    std::string problem;
    if (TAV::writeWholeFile(path, std::span<const uint8_t>(data, bytes.size()), problem) == TAV::WholeFileWrite::Ok)
        return true;
    error = "cannot write \"" + path + "\": " + problem;
    return false;
}

// Puts two fixed lines, a note and the title key, ahead of the rows that gridText draws for the
// grid.
std::string sourceText(const game::solver::Nonogram& puzzle, const game::solver::Grid& grid) {
    return "; imported from corpus clues, for tests and benchmarks only\ntitle: pz_imported\n" +
           game::solver::gridText(puzzle, grid);
}

bool levelText(const game::solver::Nonogram& puzzle, const game::solver::Grid& solution, const std::string& title,
               std::string& text, std::string& error) {
    // The title serves both as the source name and as the source's title; the puzzle gives only
    // the size, and the picture comes from `solution`, so the clues are not copied. Layout and the
    // screen-fit check are left to bake::levelDocument.
    bake::PlannedLevel level;
    level.sourceName = title;
    level.source.title = title;
    level.source.width = puzzle.width;
    level.source.height = puzzle.height;
    level.source.solution = solution;
    return bake::levelDocument(level, text, error);
}

}  // namespace puzzles
