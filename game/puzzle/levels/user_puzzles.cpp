// Listing and judging the player's puzzle files: the readers of
// game/puzzle/imports, the screen's size rule and the board layout rule the
// shipped levels are baked by, then the solver within a budget.
#include "game/puzzle/levels/user_puzzles.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "game/puzzle/imports/loaded_puzzle.h"
#include "game/puzzle/imports/puzzle_report.h"
#include "game/puzzle/levels/level_layout.h"
#include "game/puzzle/levels/readable_board.h"

namespace game {

namespace {

// Extensions are compared exactly, letter case included, so a file ending in ".NON" is not listed.
constexpr const char* kPuzzleExtensions[] = {".non", ".nin", ".xml", ".txt"};

bool isPuzzleFileName(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return std::any_of(std::begin(kPuzzleExtensions), std::end(kPuzzleExtensions),
                       [&](const char* wanted) { return extension == wanted; });
}

// The readers name the whole path after their module's prefix; the player
// knows the file by its name and needs no prefix.
std::string withFileName(std::string message, const std::filesystem::path& file) {
    // A reader's prefix is dropped only when a quote follows ": ". For example, `Reader:
    // "dir/a.non" is bad` becomes `"dir/a.non" is bad`, and the loop below then turns it into
    // `"a.non" is bad`.
    const size_t quote = message.find('"');
    if (quote != std::string::npos && quote >= 2 && message.compare(quote - 2, 2, ": ") == 0) {
        message.erase(0, quote);
    }
    const std::string path = file.string();
    const std::string name = file.filename().string();
    // The search resumes just past the name that was put in, so text already replaced is never
    // matched again.
    for (size_t at = message.find(path); at != std::string::npos; at = message.find(path, at + name.size())) {
        message.replace(at, path.size(), name);
    }
    return message;
}

// Empty when the board fits the play area readably, else why not.
std::string sizeRefusal(const solver::Nonogram& puzzle) {
    const std::string size = std::to_string(puzzle.width) + " x " + std::to_string(puzzle.height);
    // The width limit is (824 - 32 - 48) / 16 = 46 cells and the height limit is (768 - 80) / 16 =
    // 43, so a 60 x 20 board is refused here as larger than 46 x 43.
    if (!fitsScreenReadably({puzzle.width, puzzle.height})) {
        return "At " + size + " cells it does not fit the screen; the largest board is " +
               std::to_string(kLargestReadableGrid.x) + " x " + std::to_string(kLargestReadableGrid.y) + ".";
    }
    // A board within the cell limits can still fail here, because this check also weighs its
    // actual clue numbers.
    if (!puzzles::chooseLayout(puzzle.width, puzzle.height, puzzle.rowClues, puzzle.columnClues, 1).fits) {
        return "Its " + size + " board and its clue numbers do not fit the screen at a readable size.";
    }
    return {};
}

void judge(UserPuzzle& entry, solver::SolverLimits limits) {
    const puzzles::PuzzleFacts facts = puzzles::examine(entry.puzzle, limits);
    // Only a unique verdict keeps a solution. Any verdict that does not return inside the switch
    // ends as not proven below.
    switch (facts.verdict) {
        case puzzles::Verdict::Unique:
            entry.verdict = UserPuzzleVerdict::Playable;
            entry.solution = facts.search.firstSolution;
            return;
        case puzzles::Verdict::NoSolution:
            entry.verdict = UserPuzzleVerdict::NoSolution;
            entry.reason = "Its clues have no solution.";
            return;
        case puzzles::Verdict::Many:
            entry.verdict = UserPuzzleVerdict::Ambiguous;
            entry.reason = "Its clues have more than one solution.";
            return;
        case puzzles::Verdict::NotProven:
            break;
    }
    entry.verdict = UserPuzzleVerdict::NotProven;
    entry.reason = "The solver could not prove it has exactly one solution.";
}

}  // namespace

std::vector<std::filesystem::path> userPuzzleFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code fault;
    // The error_code overloads never throw. A missing folder leaves the list empty, and a failure
    // partway through stops the loop but keeps the files already found.
    for (std::filesystem::directory_iterator entry(folder, fault), end; !fault && entry != end;
         entry.increment(fault)) {
        if (isPuzzleFileName(entry->path())) {
            files.push_back(entry->path());
        }
    }
    // Paths are sorted so the order does not depend on how the directory is iterated; the shelf
    // vets and shows files in this order.
    std::sort(files.begin(), files.end());
    return files;
}

UserPuzzle vetUserPuzzle(const std::filesystem::path& file, solver::SolverLimits limits) {
    UserPuzzle entry;
    entry.file = file;
    entry.title = file.stem().string();
    puzzles::LoadedPuzzle loaded;
    std::string error;
    // On a read failure the verdict stays at its default, Broken, and no clue hash is set.
    if (!puzzles::loadPuzzleFile(file, loaded, error)) {
        entry.reason = "It cannot be read: " + withFileName(error, file);
        return entry;
    }
    // Our puzzle sources title by localisation key, which means nothing here.
    if (!loaded.title.empty() && file.extension() != ".txt") {
        entry.title = loaded.title;
    }
    entry.puzzle = std::move(loaded.puzzle);
    // The hash is taken before the size check, so a puzzle refused as too large still has its
    // progress key.
    entry.clueHash = clueHashOf(entry.puzzle);
    entry.reason = sizeRefusal(entry.puzzle);
    if (!entry.reason.empty()) {
        entry.verdict = UserPuzzleVerdict::TooLarge;
        return entry;
    }
    judge(entry, limits);
    return entry;
}

uint64_t clueHashOf(const solver::Nonogram& puzzle) {
    // These are the 64-bit FNV-1a offset basis and prime. Each value is fed in as 8 bytes, lowest
    // first, so a width of 5 mixes 05 followed by seven zero bytes.
    uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](int64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= static_cast<uint64_t>(value >> (8 * byte)) & 0xFF;
            hash *= 1099511628211ULL;
        }
    };
    mix(puzzle.width);
    mix(puzzle.height);
    for (const auto* lines : {&puzzle.rowClues, &puzzle.columnClues}) {
        for (const solver::Clue& clue : *lines) {
            // Each clue's run count goes in before its runs. Row clues {1,2},{} therefore hash
            // differently from {1},{2}, even though the runs are the same.
            mix(static_cast<int64_t>(clue.size()));
            for (const int run : clue) {
                mix(run);
            }
        }
    }
    return hash;
}

std::string clueHashText(uint64_t hash) {
    char text[17];
    // 16 digits plus the terminator fill the 17 bytes. Zero padding keeps the width fixed, so 255
    // becomes "00000000000000ff".
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace game
