// Reading and checking the pack folders.
#include "tools/bake/puzzles_plan.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "game/puzzle/solver/solution_search.h"

namespace bake {

namespace {

namespace fs = std::filesystem;

// "<N>_<name>" gives N; anything else is not a pack folder.
bool packNumber(const fs::path& folder, int& id) {
    // from_chars reads the leading digits, so "3_animals" and "03_animals" both give 3.
    const std::string name = folder.filename().string();
    const auto [end, problem] = std::from_chars(name.data(), name.data() + name.size(), id);
    // A name counts as a pack folder only if it starts with a number that parses, the number is
    // positive, and an underscore follows it. So "3" (nothing after the number), "0_x", "-2_x"
    // (the number is not positive) and "x_3" (no leading number) are all skipped.
    return problem == std::errc() && id > 0 && end != name.data() + name.size() && *end == '_';
}

bool checkPuzzle(const PlannedLevel& level, const std::set<std::string>& knownKeys, std::string& error) {
    // The title key is checked before the uniqueness search, so an unknown key is reported without
    // running the solver.
    if (!knownKeys.contains(level.source.title)) {
        error = "Puzzles: \"" + level.sourceName + "\" has the title key \"" + level.source.title +
                "\", which assets/strings/en.tsv does not define";
        return false;
    }
    // The puzzle is rebuilt from the solution picture's clues and searched. It is rejected when
    // the search finds any count other than one, or stops before it is done.
    const auto puzzle =
        game::solver::nonogramFromSolution(level.source.width, level.source.height, level.source.solution);
    const game::solver::SearchResult search = game::solver::countSolutions(puzzle);
    if (search.solutions != 1 || search.gaveUp) {
        error = "Puzzles: \"" + level.sourceName + "\" is not unique (picture-cross-level check shows where)";
        return false;
    }
    return true;
}

bool readPuzzle(const fs::path& file, const std::set<std::string>& knownKeys, PlannedLevel& level, std::string& error) {
    std::string text;
    // sourceName is set first so that every error from the reading steps below can name the file.
    level.sourceName = file.string();
    if (!puzzles::readTextFile(file, text, error) ||
        !puzzles::parsePuzzleSource(text, level.sourceName, level.source, error) ||
        !checkPuzzle(level, knownKeys, error)) {
        return false;
    }
    const auto puzzle =
        game::solver::nonogramFromSolution(level.source.width, level.source.height, level.source.solution);
    // The grade from deduce is the score that sortForPlay uses for puzzles with no explicit order.
    level.grade = game::solver::deduce(puzzle).grade;
    return true;
}

bool readPack(const fs::path& folder, const std::set<std::string>& knownKeys, PackPlan& pack, std::string& error) {
    std::string text;
    // Every pack folder must hold the settings file; a missing or unparsable one fails the whole
    // plan.
    const fs::path settings = folder / puzzles::kPackSettingsFile;
    if (!puzzles::readTextFile(settings, text, error) ||
        !puzzles::parsePackSource(text, settings.string(), pack.settings, error)) {
        return false;
    }
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const fs::path& path = entry.path();
        // Every ".txt" file other than the settings file is a puzzle; files with any other
        // extension are ignored.
        if (path.extension() == ".txt" && path.filename() != puzzles::kPackSettingsFile)
            files.push_back(path);
    }
    // The directory order is unspecified, so the paths are sorted. This makes the reading order,
    // and so which error is reported first, the same on every run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        PlannedLevel level;
        if (!readPuzzle(file, knownKeys, level, error))
            return false;
        pack.levels.push_back(std::move(level));
    }
    // A pack whose folder holds only its settings file is an error rather than an empty pack.
    if (pack.levels.empty()) {
        error = "Puzzles: the pack folder \"" + folder.string() + "\" holds no puzzle";
        return false;
    }
    sortForPlay(pack.levels);
    return true;
}

}  // namespace

void sortForPlay(std::vector<PlannedLevel>& levels) {
    // Puzzles with an order get false as their first field and so sort first, by that order. The
    // rest share (true, 0) and fall to grade.score, and then to the file name. For example, order
    // 2 gives (false, 2, ...), and a puzzle with no order gives (true, 0, score, name).
    const auto key = [](const PlannedLevel& level) {
        return std::make_tuple(!level.source.order.has_value(), level.source.order.value_or(0), level.grade.score,
                               level.sourceName);
    };
    // std::sort is not stable, but two files in one folder never share a path, so the key orders
    // the levels completely.
    std::sort(levels.begin(), levels.end(),
              [&key](const PlannedLevel& a, const PlannedLevel& b) { return key(a) < key(b); });
}

bool planPacks(const fs::path& puzzleFolder, const std::set<std::string>& knownKeys, std::vector<PackPlan>& packs,
               std::string& error) {
    std::error_code problem;
    // This overload reports a listing failure through problem instead of throwing; it ends the
    // loop and is reported after it.
    for (const fs::directory_entry& entry : fs::directory_iterator(puzzleFolder, problem)) {
        PackPlan pack;
        if (!entry.is_directory() || !packNumber(entry.path(), pack.id))
            continue;
        // Entries that are not folders, or names that fail packNumber, were skipped above; the
        // first pack that fails to read ends the plan.
        if (!readPack(entry.path(), knownKeys, pack, error))
            return false;
        packs.push_back(std::move(pack));
    }
    if (problem) {
        error = "Puzzles: cannot read the folder \"" + puzzleFolder.string() + "\"";
        return false;
    }
    // Sorting by id puts equal numbers next to each other, so one pass finds them: "2_a" and
    // "02_b" both give 2 and are rejected.
    std::sort(packs.begin(), packs.end(), [](const PackPlan& a, const PackPlan& b) { return a.id < b.id; });
    for (size_t index = 1; index < packs.size(); ++index) {
        if (packs[index].id == packs[index - 1].id) {
            error = "Puzzles: two pack folders have the number " + std::to_string(packs[index].id);
            return false;
        }
    }
    return true;
}

}  // namespace bake
