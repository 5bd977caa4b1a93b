// Walks the packs description and each pack's level folder in the repository.
#include "tools/level/shipped_packs.h"

#include <pugixml.hpp>

#include <cstdio>
#include <sstream>
#include <vector>

#include "engine/resources/tc_repository.h"
#include "engine/runtime/tc_file_system.h"
#include "tools/common/tool_environment.h"
#include "game/puzzle/imports/puzzle_report.h"

namespace puzzles {

namespace {

// Resource names are a repository path, a blank, then a file name, the same form in which
// checkPack builds each level's name.
constexpr const char* kOtherRepository = "data/share/main/other";
constexpr const char* kPacksDescription = "data/share/main/other packs_description.xml";

// Accumulates results across all packs. `smallest` and `largest` hold "[w,h]" text, or "[]" until
// a level is counted; `failed` holds level resource names, or the path of a pack folder that had
// no level.
struct Totals {
    int packs = 0;
    int levels = 0;
    int smallestCells = 0;
    int largestCells = 0;
    std::string smallest = "[]";
    std::string largest = "[]";
    std::vector<std::string> failed;

    // Only levels proven unique are counted. The first one sets both extremes. Because the
    // comparisons are strict, a tie keeps the earlier level: 10x10 and then 5x20 are both 100
    // cells, so `largest` stays "[10,10]".
    void count(const game::solver::Nonogram& puzzle) {
        const int cells = puzzle.width * puzzle.height;
        std::string size = "[";
        size.append(std::to_string(puzzle.width)).append(",").append(std::to_string(puzzle.height)).append("]");
        if (levels == 0 || cells < smallestCells) {
            smallestCells = cells;
            smallest = size;
        }
        if (levels == 0 || cells > largestCells) {
            largestCells = cells;
            largest = size;
        }
        ++levels;
    }
};

// The level's text as the repository holds it (the document saved back).
bool levelOf(TAV::TC_REPOSITORY& repository, const std::string& resource, LoadedPuzzle& loaded, std::string& error) {
    // The repository's parsed document is saved back to text and released before parsing, so
    // shipped levels pass the same checks as .xml files given on the command line.
    pugi::xml_document* document = repository.getXmlDocument(resource);
    if (document == nullptr) {
        error = "Level: \"" + resource + "\" cannot be read from the resources";
        return false;
    }
    std::ostringstream text;
    document->save(text);
    repository.releaseObject(document);
    return parseLevelDocument(text.str(), resource, loaded, error);
}

// Checks every level file of one pack folder; returns the levels that failed.
int checkPack(TAV::TC_REPOSITORY& repository, const std::string& path, game::solver::SolverLimits limits,
              Totals& totals) {
    // Loads the pack folder as a repository, then takes the file names only from the named
    // repository whose name equals `path` exactly.
    repository.loadRepository(path.c_str());
    std::vector<std::string> files;
    for (const TAV::NamedRepository& named : repository.namedRepositories()) {
        if (named.name != path)
            continue;
        for (const auto& [file, record] : named.records)
            files.push_back(file);
    }
    int failed = 0;
    // A pack folder with no files counts as one failure, recorded under the folder's path.
    if (files.empty()) {
        std::fprintf(stderr, "picture-cross-level: the pack folder \"%s\" holds no level\n", path.c_str());
        totals.failed.push_back(path);
        ++failed;
    }
    for (const std::string& file : files) {
        const std::string resource = path + " " + file;
        LoadedPuzzle loaded;
        std::string error;
        // A read error goes to stderr and a non-unique verdict goes to stdout. Both fall through
        // to the failure bookkeeping; a unique level is counted and skips it.
        if (!levelOf(repository, resource, loaded, error)) {
            std::fprintf(stderr, "picture-cross-level: %s\n", error.c_str());
        } else if (const PuzzleFacts facts = examine(loaded.puzzle, limits); facts.verdict != Verdict::Unique) {
            std::printf("%s: %s\n", resource.c_str(), verdictText(facts.verdict).c_str());
        } else {
            totals.count(loaded.puzzle);
            continue;
        }
        totals.failed.push_back(resource);
        ++failed;
    }
    // The total counts every file, including the failed ones. The flush puts out the pack's line
    // before the next pack is loaded, even when stdout is a pipe.
    std::printf("%s: %zu levels, %d failed\n", path.c_str(), files.size(), failed);
    std::fflush(stdout);
    return failed;
}

// A comma goes before every entry except the first. Before the first entry the string holds only
// "[", so size() > 1 tells the two apart; "a" and "b" give ["a","b"] as jsonString renders them.
std::string failedJson(const std::vector<std::string>& failed) {
    std::string json = "[";
    for (const std::string& resource : failed)
        json.append(json.size() > 1 ? "," : "").append(jsonString(resource));
    return json + "]";
}

}  // namespace

bool checkShippedPacks(const std::string& password, game::solver::SolverLimits limits) {
    // The file system must exist before the repository is used, and it is destroyed on both the
    // failure exit and the normal exit.
    TAV::TC_FILE_SYSTEM::createAt(tool::dataFolder().string());
    TAV::TC_REPOSITORY repository;
    // The password is given only for this repository; checkPack loads each pack folder without
    // one.
    repository.loadRepository(kOtherRepository, password.c_str());
    pugi::xml_document* description = repository.getXmlDocument(kPacksDescription);
    if (description == nullptr) {
        std::fprintf(stderr, "picture-cross-level: cannot read \"%s\" from %s/Resources\n", kPacksDescription,
                     tool::dataFolder().c_str());
        TAV::TC_FILE_SYSTEM::destroy();
        return false;
    }
    Totals totals;
    // Each child of the description's root element is one pack, named by its path attribute.
    for (const pugi::xml_node pack : description->document_element().children()) {
        const std::string path = pack.attribute("path").as_string();
        ++totals.packs;
        checkPack(repository, path, limits, totals);
    }
    repository.releaseObject(description);
    repository.clear();
    TAV::TC_FILE_SYSTEM::destroy();
    // The reported level count adds every failure entry to the unique levels, so an empty pack
    // folder adds one. For example, 3 unique levels and 1 failure report 4.
    std::printf("{\"packs\":%d,\"levels\":%d,\"smallest\":%s,\"largest\":%s,\"failed\":%s}\n", totals.packs,
                totals.levels + static_cast<int>(totals.failed.size()), totals.smallest.c_str(), totals.largest.c_str(),
                failedJson(totals.failed).c_str());
    // Also false when the description lists no pack at all.
    return totals.failed.empty() && totals.packs > 0;
}

}  // namespace puzzles
