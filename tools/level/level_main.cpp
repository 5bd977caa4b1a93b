// picture-cross-level: checks that puzzles have exactly one solution, grades
// them, tells their facts, draws them to PNG, imports clues as a puzzle
// source and converts puzzles into level files. Ctrl-C ends it at once: it
// writes nothing in place (every output is written beside and renamed).
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tools/common/argument_reader.h"
#include "tools/common/exit_status.h"
#include "tools/common/tool_main.h"
#include "tools/level/board_render.h"
#include "tools/level/level_outputs.h"
#include "game/puzzle/imports/loaded_puzzle.h"
#include "game/puzzle/imports/puzzle_report.h"
#include "game/puzzle/imports/puzzle_source.h"
#include "tools/level/shipped_packs.h"

namespace {

using namespace game::solver;
using puzzles::LoadedPuzzle;

// Used as the "name:" prefix of every message and passed to runTool.
constexpr const char* kToolName = "picture-cross-level";
// A failed check exits with 3, the first status of the tool's own.
constexpr int kExitCheckFailed = tool::kExitFirstOwn;
constexpr int kDefaultCellSize = 20;
// The upper bound --cell accepts, in pixels.
constexpr int kLargestCellSize = 200;
// The upper bound --seconds accepts: one hour.
constexpr double kLongestBudgetSeconds = 3600;

// Filled by the flag callbacks and the positionals. `files` holds the positionals after the
// command, and `out` comes from --out or, for convert, from the second positional.
struct ToolOptions {
    std::string command;
    std::vector<std::string> files;
    std::string out;
    std::string title;
    int cellSize = kDefaultCellSize;
    bool json = false;
    SolverLimits limits;
};

// std::stod must use the whole text, so "3x" fails. Invalid or out-of-range text throws inside
// stod and is turned into false.
bool readWhole(std::string_view text, double& value) {
    try {
        size_t used = 0;
        value = std::stod(std::string(text), &used);
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

bool applyCellSize(std::string_view text, int& cellSize, std::string& error) {
    double size = 0;
    // Comparing with the int cast refuses fractions such as 2.5 while accepting "20.0" as 20.
    if (readWhole(text, size) && size == static_cast<int>(size) && size > 0 && size <= kLargestCellSize) {
        cellSize = static_cast<int>(size);
        return true;
    }
    error = "--cell needs a whole number from 1 to " + std::to_string(kLargestCellSize);
    return false;
}

// Fractions are allowed here, so 0.5 gives half a second.
bool applySeconds(std::string_view text, double& seconds, std::string& error) {
    if (readWhole(text, seconds) && seconds > 0 && seconds <= kLongestBudgetSeconds)
        return true;
    error = "--seconds needs a number above 0 and at most " + std::to_string(static_cast<int>(kLongestBudgetSeconds));
    return false;
}

tool::ToolText toolText() {
    return {kToolName,
            "check [FILE...] [--seconds S]\ninfo FILE... [--json] [--seconds S]\nrender FILE --out PNG [--cell N]\n"
            "import FILE --out TXT\nconvert FILE OUT.xml [--title T]",
            "FILE is a puzzle source (.txt), a level of ours or the XML export of puzzle\n"
            "sites (.xml, black and white only), or a \".non\" or \".nin\" file. Boards\n"
            "are at most 200 cells a side; files larger than 8 MiB, folders, pipes and\n"
            "devices are refused.\n"
            "\n"
            "check    prints \"unique\" and the grade for each file, or \"not unique\", \"no\n"
            "         solution\" or \"not proven\" (the budget ran out) with the grid: '#'\n"
            "         and '.' for the cells the clues fix, '?' for open ones, '-' inert.\n"
            "         Without FILE: every level of every shipped pack, read from the\n"
            "         run folder's Resources; one line per pack, then one JSON line\n"
            "         {\"packs\", \"levels\", \"smallest\", \"largest\", \"failed\"}.\n"
            "info     size, filled share, verdict and grade; with --json one object a\n"
            "         line: {\"file\", \"cols\", \"rows\", \"row_clues\", \"col_clues\",\n"
            "         \"filled\" (cells, when the file holds the picture), \"solutions\" (0,\n"
            "         1, \"many\" or \"unknown\"), \"line_solvable\", \"difficulty\"}. A\n"
            "         line without filled cells has the single clue 0.\n"
            "render   the solved board as a PNG: ink on paper, inert cells grey.\n"
            "import   solves clues and writes the picture as a puzzle source.\n"
            "convert  a puzzle with exactly one solution becomes a level file laid out\n"
            "         as the shipped ones; none, several, not proven or too large to\n"
            "         fit the screen: refused.\n"
            "\n"
            "The grade counts rounds of line solving, plus 10 for every cell that needs\n"
            "a probe and 1000 when only guessing finishes the picture.\n",
            "3 a check failed (a puzzle is not unique, has no solution or was not proven)"};
}

// Every callback holds `options` by reference. The reader must not outlive it, and read() fills it
// directly.
tool::ArgumentReader makeReader(ToolOptions& options) {
    return tool::ArgumentReader(
        toolText(),
        {{"--out", "PATH", "where render and import write.",
          [&options](std::string_view value, std::string&) {
              options.out = value;
              return true;
          }},
         {"--cell", "N", "cell size of render in pixels (default " + std::to_string(kDefaultCellSize) + ").",
          [&options](std::string_view value, std::string& error) {
              return applyCellSize(value, options.cellSize, error);
          }},
         {"--json", "", "info prints one JSON object a line.",
          [&options](std::string_view, std::string&) {
              options.json = true;
              return true;
          }},
         {"--title", "T", "the title convert gives the level (default: the file's own, else its name).",
          [&options](std::string_view value, std::string&) {
              options.title = value;
              return true;
          }},
         {"--seconds", "S",
          "how long the solver may try to prove one puzzle (default " +
              std::to_string(static_cast<int>(kDefaultSecondsLimit)) + "); then \"not proven\".",
          [&options](std::string_view value, std::string& error) {
              return applySeconds(value, options.limits.seconds, error);
          }}});
}

// Returns kExitDone when the words are usable, otherwise the usage status. check takes any number
// of files, none included, while info needs at least one.
int checkArguments(const tool::ArgumentReader& reader, ToolOptions& options) {
    const std::string& command = options.command;
    if (command == "check" || (command == "info" && !options.files.empty()))
        return tool::kExitDone;
    if ((command == "render" || command == "import") && options.files.size() == 1 && !options.out.empty())
        return tool::kExitDone;
    // convert takes its output as the second positional, moved into `out` here; giving --out as
    // well leaves it refused.
    if (command == "convert" && options.files.size() == 2 && options.out.empty()) {
        options.out = options.files.back();
        options.files.pop_back();
        return tool::kExitDone;
    }
    if (command == "render" || command == "import")
        return reader.usageError(command + " needs one FILE and --out");
    if (command == "convert")
        return reader.usageError("convert needs a FILE and an OUT.xml");
    return reader.usageError("expected check, info, render, import or convert");
}

void printCheck(const std::string& file, const LoadedPuzzle& loaded, const puzzles::PuzzleFacts& facts) {
    if (facts.verdict == puzzles::Verdict::Unique) {
        std::printf("%s: unique, %s\n", file.c_str(), puzzles::gradeText(facts.deduction.grade).c_str());
        return;
    }
    // When the verdict is not unique, the grid shows which cells the clues fix and which stay
    // open.
    std::printf("%s: %s\n%s", file.c_str(), puzzles::verdictText(facts.verdict).c_str(),
                gridText(loaded.puzzle, facts.deduction.grid).c_str());
}

// The picture to draw or write: the drawing when the file has one, else the
// solver's, which must be the only one.
bool solvedGrid(const LoadedPuzzle& loaded, const SolverLimits& limits, Grid& grid, std::string& error) {
    // A file that holds its picture is drawn or written as it is, without running the solver.
    if (loaded.drawing) {
        grid = *loaded.drawing;
        return true;
    }
    const puzzles::PuzzleFacts facts = puzzles::examine(loaded.puzzle, limits);
    if (facts.verdict != puzzles::Verdict::Unique) {
        error = "the clues have " + std::string(facts.verdict == puzzles::Verdict::NoSolution ? "no solution"
                                                : facts.verdict == puzzles::Verdict::Many     ? "more than one solution"
                                                                                              : "no proven solution");
        return false;
    }
    // The verdict is Unique, so the first solution found is the only one.
    grid = facts.search.firstSolution;
    return true;
}

// The solver runs even when the file holds a drawing, because a level is made only from clues with
// exactly one solution.
bool convertedLevel(const ToolOptions& options, const LoadedPuzzle& loaded, std::string& bytes, std::string& error) {
    const puzzles::PuzzleFacts facts = puzzles::examine(loaded.puzzle, options.limits);
    if (facts.verdict != puzzles::Verdict::Unique) {
        error = "not converted: the puzzle is " + puzzles::verdictText(facts.verdict);
        return false;
    }
    // The title comes from --title first, then the file's own title, then the file's stem:
    // "cat.non" gives "cat".
    std::string title = options.title.empty() ? loaded.title : options.title;
    if (title.empty())
        title = std::filesystem::path(options.files.front()).stem().string();
    return puzzles::levelText(loaded.puzzle, facts.search.firstSolution, title, bytes, error);
}

int runSingle(const ToolOptions& options, const LoadedPuzzle& loaded) {
    std::string error;
    std::string bytes;
    Grid grid;
    const std::string& file = options.files.front();
    bool made = false;
    // Whatever is not convert or render here is import, which checkArguments has left as the only
    // remaining single-file command.
    if (options.command == "convert")
        made = convertedLevel(options, loaded, bytes, error);
    else if (options.command == "render")
        made = solvedGrid(loaded, options.limits, grid, error) &&
               puzzles::renderBoard(loaded.puzzle, grid, options.cellSize, bytes, error);
    else if ((made = solvedGrid(loaded, options.limits, grid, error)))
        bytes = puzzles::sourceText(loaded.puzzle, grid);
    // Nothing is written unless the bytes were made, and either failure is reported with the input
    // file's name.
    if (!made || !puzzles::writeOutput(options.out, bytes, error)) {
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
    // Both a failed read and a failed parse leave the reason in `error`.
    if (!puzzles::readTextFile(file, text, error) || !puzzles::parsePackSource(text, file, pack, error)) {
        std::fprintf(stderr, "%s: %s\n", kToolName, error.c_str());
        return false;
    }
    std::printf("%s: pack settings, name key %s, %d stars to pass, price %d\n", file.c_str(), pack.key.c_str(),
                pack.starsToPass, pack.price);
    return true;
}

// check and info over every file; the worst status wins (a failure over a failed check).
int runEach(const ToolOptions& options) {
    // A failed load or a bad settings file sets kExitFailed and keeps it. A failed check sets its
    // own status only while the status is still kExitDone, so an unreadable file after a
    // non-unique one ends with 1.
    int status = tool::kExitDone;
    for (const std::string& file : options.files) {
        LoadedPuzzle loaded;
        std::string error;
        // Matched on the file name alone, whatever folder the file is in.
        if (std::filesystem::path(file).filename() == puzzles::kPackSettingsFile) {
            if (!checkPackSettings(file))
                status = tool::kExitFailed;
        } else if (!puzzles::loadPuzzleFile(file, loaded, error)) {
            std::fprintf(stderr, "%s: %s\n", kToolName, error.c_str());
            status = tool::kExitFailed;
        } else {
            const puzzles::PuzzleFacts facts = puzzles::examine(loaded.puzzle, options.limits);
            if (options.command == "check")
                printCheck(file, loaded, facts);
            else
                std::printf("%s\n", (options.json ? puzzles::infoJson(file, loaded, facts)
                                                  : puzzles::infoText(file, loaded, facts))
                                        .c_str());
            if (options.command == "check" && facts.verdict != puzzles::Verdict::Unique && status == tool::kExitDone)
                status = kExitCheckFailed;
        }
        // Flushed after each file so that its line appears before a long solve of the next one,
        // and in order with stderr.
        std::fflush(stdout);
    }
    return status;
}

int runCommand(const ToolOptions& options) {
    // check without files runs over the shipped packs, opened with the archive password the build
    // defines.
    if (options.command == "check" && options.files.empty())
        return puzzles::checkShippedPacks(PC_DEFAULT_ARCHIVE_PASSWORD, options.limits) ? tool::kExitDone
                                                                                       : kExitCheckFailed;
    if (options.command == "check" || options.command == "info")
        return runEach(options);
    // render, import and convert work on the single file checkArguments allowed.
    LoadedPuzzle loaded;
    std::string error;
    if (!puzzles::loadPuzzleFile(options.files.front(), loaded, error)) {
        std::fprintf(stderr, "%s: %s\n", kToolName, error.c_str());
        return tool::kExitFailed;
    }
    return runSingle(options, loaded);
}

int runLevel(int argc, char** argv) {
    ToolOptions options;
    const tool::ArgumentReader reader = makeReader(options);
    std::vector<std::string> positional;
    // outcomeStatus gives -1 when the tool should run; a status of 0 or more ends it here, after
    // --help or on wrong usage.
    if (const int status = tool::outcomeStatus(reader.read(argc, argv, positional)); status >= 0)
        return status;
    // With no positionals the command stays empty, which checkArguments refuses.
    if (!positional.empty()) {
        options.command = positional.front();
        options.files.assign(positional.begin() + 1, positional.end());
    }
    // checkArguments may move convert's output path into `out`, so it must run before runCommand.
    const int arguments = checkArguments(reader, options);
    if (arguments != tool::kExitDone)
        return arguments;
    return runCommand(options);
}

}  // namespace

int main(int argc, char** argv) {
    // The lambda captures argc and argv by value. runTool installs the stop handlers first and
    // turns an escaping exception into kExitFailed.
    return tool::runTool(kToolName, [argc, argv] { return runLevel(argc, argv); });
}
