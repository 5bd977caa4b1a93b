// picture-cross-level: checks that puzzles have exactly one solution, grades
// them, draws them to PNG and imports corpus clues for tests. Ctrl-C ends it
// at once: it writes nothing in place (render writes beside and renames).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/puzzle/solver/difficulty_grade.h"
#include "game/puzzle/solver/solution_search.h"
#include "tools/common/argument_reader.h"
#include "tools/common/exit_status.h"
#include "tools/common/tool_main.h"
#include "tools/level/board_render.h"
#include "tools/level/loaded_puzzle.h"
#include "tools/level/puzzle_source.h"

namespace {

using namespace game::solver;
using puzzles::LoadedPuzzle;

constexpr const char* kToolName = "picture-cross-level";
constexpr int kExitCheckFailed = tool::kExitFirstOwn;
constexpr int kDefaultCellSize = 20;
constexpr int kLargestCellSize = 200;

struct ToolOptions {
    std::string command;
    std::vector<std::string> files;
    std::string out;
    int cellSize = kDefaultCellSize;
};

bool applyCellSize(const std::string& text, int& cellSize, std::string& error) {
    try {
        size_t used = 0;
        cellSize = std::stoi(text, &used);
        if (used == text.size() && cellSize > 0 && cellSize <= kLargestCellSize)
            return true;
    } catch (const std::exception&) {
    }
    error = "--cell needs a whole number from 1 to " + std::to_string(kLargestCellSize);
    return false;
}

tool::ArgumentReader makeReader(ToolOptions& options) {
    return tool::ArgumentReader(
        {kToolName, "check FILE...\ninfo FILE...\nrender FILE --out PNG [--cell N]\nimport FILE --out TXT",
         "FILE is a puzzle source (.txt), a level file (.xml) or, for check, info and\n"
         "import, a corpus puzzle (.non, .nin; for tests and benchmarks only).\n"
         "\n"
         "check   prints \"unique\" and the grade for each file, or \"not unique\" or\n"
         "        \"no solution\" with the grid: '#' and '.' for the cells the clues\n"
         "        fix, '?' for the cells they leave open, '-' for inert cells.\n"
         "info    size, filled share, clue counts and grade.\n"
         "render  the solved board as a PNG: ink on paper, inert cells grey.\n"
         "import  solves corpus clues and writes the picture as a puzzle source.\n"
         "\n"
         "The grade counts rounds of line solving, plus 10 for every cell that needs\n"
         "a probe and 1000 when only guessing finishes the picture.\n",
         "3 a check failed (a puzzle is not unique or has no solution)"},
        {{"--out", "PATH", "where render and import write.",
          [&options](std::string_view value, std::string&) {
              options.out = value;
              return true;
          }},
         {"--cell", "N", "cell size of render in pixels (default " + std::to_string(kDefaultCellSize) + ").",
          [&options](std::string_view value, std::string& error) {
              return applyCellSize(std::string(value), options.cellSize, error);
          }}});
}

int checkArguments(const tool::ArgumentReader& reader, const ToolOptions& options) {
    const bool many = options.command == "check" || options.command == "info";
    const bool single = options.command == "render" || options.command == "import";
    if (many && !options.files.empty())
        return tool::kExitDone;
    if (single && options.files.size() == 1 && !options.out.empty())
        return tool::kExitDone;
    if (single)
        return reader.usageError(options.command + " needs one FILE and --out");
    return reader.usageError("expected check, info, render or import with a FILE");
}

std::string gradeText(const Grade& grade) {
    const char* kind = grade.lineSolvable ? "line-solvable" : grade.needsSearch ? "needs guessing" : "needs probing";
    return "grade " + std::to_string(grade.score) + " (" + kind + ", " + std::to_string(grade.rounds) + " rounds, " +
           std::to_string(grade.probes) + " probes)";
}

// Prints the verdict for one puzzle; true when it is unique.
bool checkPuzzle(const std::string& file, const LoadedPuzzle& loaded) {
    const SearchResult search = countSolutions(loaded.puzzle);
    const Deduction deduction = deduce(loaded.puzzle);
    if (search.solutions == 1 && !search.gaveUp) {
        std::printf("%s: unique, %s\n", file.c_str(), gradeText(deduction.grade).c_str());
        return true;
    }
    const char* verdict = search.gaveUp           ? "undecided (search limit reached)"
                          : search.solutions == 0 ? "no solution"
                                                  : "not unique";
    std::printf("%s: %s\n%s", file.c_str(), verdict, gridText(loaded.puzzle, deduction.grid).c_str());
    return false;
}

int clueRuns(const std::vector<Clue>& clues, size_t& longest) {
    int runs = 0;
    for (const Clue& clue : clues) {
        runs += static_cast<int>(clue.size());
        longest = std::max(longest, clue.size());
    }
    return runs;
}

void printInfo(const std::string& file, const LoadedPuzzle& loaded) {
    const Nonogram& puzzle = loaded.puzzle;
    size_t longestRow = 0;
    size_t longestColumn = 0;
    const int rowRuns = clueRuns(puzzle.rowClues, longestRow);
    const int columnRuns = clueRuns(puzzle.columnClues, longestColumn);
    std::printf("%s: %dx%d", file.c_str(), puzzle.width, puzzle.height);
    if (loaded.drawing) {
        const auto filled = std::count(loaded.drawing->begin(), loaded.drawing->end(), Cell::Filled);
        const auto inert = std::count(loaded.drawing->begin(), loaded.drawing->end(), Cell::Inert);
        std::printf(", %.0f%% filled, %d inert", 100.0 * static_cast<double>(filled) / loaded.drawing->size(),
                    static_cast<int>(inert));
    }
    std::printf(", row clues %d runs (longest %zu), column clues %d runs (longest %zu), %s\n", rowRuns, longestRow,
                columnRuns, longestColumn, gradeText(deduce(puzzle).grade).c_str());
}

// The picture to draw or write: the drawing when the file has one, else the solver's.
bool solvedGrid(const LoadedPuzzle& loaded, Grid& grid, std::string& error) {
    if (loaded.drawing) {
        grid = *loaded.drawing;
        return true;
    }
    const SearchResult search = countSolutions(loaded.puzzle);
    if (search.solutions == 0) {
        error = search.gaveUp ? "the search limit was reached" : "the clues have no solution";
        return false;
    }
    grid = search.firstSolution;
    return true;
}

bool writeSource(const LoadedPuzzle& loaded, const Grid& grid, const std::string& out, std::string& error) {
    std::string text = "; imported from corpus clues, for tests and benchmarks only\ntitle: pz_imported\n";
    text += gridText(loaded.puzzle, grid);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file)
        error = "cannot write \"" + out + "\"";
    return static_cast<bool>(file);
}

int runSingle(const ToolOptions& options, const LoadedPuzzle& loaded) {
    std::string error;
    Grid grid;
    const std::string& file = options.files.front();
    const bool done =
        solvedGrid(loaded, grid, error) &&
        (options.command == "render" ? puzzles::renderBoard(loaded.puzzle, grid, options.cellSize, options.out, error)
                                     : writeSource(loaded, grid, options.out, error));
    if (!done) {
        std::fprintf(stderr, "%s: %s: %s\n", kToolName, file.c_str(), error.c_str());
        return tool::kExitFailed;
    }
    std::printf("%s: wrote %s\n", file.c_str(), options.out.c_str());
    return tool::kExitDone;
}

// A pack's settings file sits among its puzzles; check and info read it as such.
bool checkPackSettings(const std::string& file) {
    std::string text;
    std::string error;
    puzzles::PackSource pack;
    if (!puzzles::readTextFile(file, text, error) || !puzzles::parsePackSource(text, file, pack, error)) {
        std::fprintf(stderr, "%s: %s\n", kToolName, error.c_str());
        return false;
    }
    std::printf("%s: pack settings, name key %s, %d stars to pass, price %d\n", file.c_str(), pack.key.c_str(),
                pack.starsToPass, pack.price);
    return true;
}

int runEach(const ToolOptions& options) {
    int status = tool::kExitDone;
    for (const std::string& file : options.files) {
        LoadedPuzzle loaded;
        std::string error;
        if (options.command != "render" && options.command != "import" &&
            std::filesystem::path(file).filename() == puzzles::kPackSettingsFile) {
            if (!checkPackSettings(file))
                status = tool::kExitFailed;
        } else if (!puzzles::loadPuzzleFile(file, loaded, error)) {
            std::fprintf(stderr, "%s: %s\n", kToolName, error.c_str());
            status = tool::kExitFailed;
        } else if (options.command == "info") {
            printInfo(file, loaded);
        } else if (options.command == "check") {
            if (!checkPuzzle(file, loaded) && status == tool::kExitDone)
                status = kExitCheckFailed;
        } else {
            return runSingle(options, loaded);
        }
        std::fflush(stdout);
    }
    return status;
}

int runLevel(int argc, char** argv) {
    ToolOptions options;
    const tool::ArgumentReader reader = makeReader(options);
    std::vector<std::string> positional;
    if (const int status = tool::outcomeStatus(reader.read(argc, argv, positional)); status >= 0)
        return status;
    if (!positional.empty()) {
        options.command = positional.front();
        options.files.assign(positional.begin() + 1, positional.end());
    }
    const int arguments = checkArguments(reader, options);
    if (arguments != tool::kExitDone)
        return arguments;
    return runEach(options);
}

}  // namespace

int main(int argc, char** argv) {
    return tool::runTool(kToolName, [argc, argv] { return runLevel(argc, argv); });
}
