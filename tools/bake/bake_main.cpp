// picture-cross-bake: makes the game's content from code and assets/ and
// assembles the run folder's Resources tree. Prints what it did and how long
// it took.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "tools/bake/bake_cache.h"
#include "tools/bake/bake_options.h"
#include "tools/bake/fonts.h"
#include "tools/bake/pictures.h"
#include "tools/bake/puzzles.h"
#include "tools/bake/resource_tree.h"
#include "tools/bake/sounds.h"
#include "tools/bake/strings_workbook.h"
#include "tools/common/exit_status.h"
#include "tools/common/tool_main.h"

namespace {

// The repositories the game opens as password-protected archives.
const std::vector<std::string> kArchiveRepositories{"data/share/main/other", "data/share/image/gui"};

// Runs the content steps in a fixed order and stops at the first failure, whose message is left in
// `error`. The strings come before the fonts because bakeStrings fills `characters` and bakeFonts
// is handed that set. The sounds come last and are the only step given the cache.
bool makeContent(const bake::BakeOptions& options, bake::ResourceTree& tree, bake::BakeCache& cache,
                 std::string& error) {
    std::set<char32_t> characters;
    if (!tree.addFolder(options.assets / "resources", error))
        return false;
    if (!bake::bakeStrings(tree, options.assets / "strings", characters, error))
        return false;
    if (!bake::bakeFonts(tree, characters, error))
        return false;
    bake::drawPictures(tree);
    if (!bake::bakePuzzles(tree, options.assets, error))
        return false;
    return bake::bakeSounds(tree, cache, error);
}

// An empty path means no --stamp was given, and that counts as success. Truncating and rewriting
// the file on every successful bake leaves its modification time newer than the bake's outputs.
bool touchStamp(const std::filesystem::path& stamp, std::string& error) {
    if (stamp.empty())
        return true;
    std::ofstream out(stamp, std::ios::trunc);
    out << "baked\n";
    // Testing the stream after the write catches a failed open as well as a failed write.
    if (!out)
        error = "cannot write " + stamp.string();
    return static_cast<bool>(out);
}

int fail(const std::string& error) {
    std::fprintf(stderr, "%s: %s\n", bake::kToolName, error.c_str());
    return tool::kExitFailed;
}

int bakeAll(const bake::BakeOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    bake::ResourceTree tree;
    bake::BakeCache cache(options.cache);
    bake::WriteCounts counts;
    std::string error;
    // The || chain runs a stage only if the one before it succeeded. Each failing stage sets
    // `error`, and the stamp is touched only after the tree has been written.
    if (!makeContent(options, tree, cache, error) ||
        !bake::writeResourceTree(tree, options.resources, kArchiveRepositories, options.password, counts, error) ||
        !touchStamp(options.stamp, error)) {
        return fail(error);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    // Every cache miss ran the encoder and every hit reused stored bytes, so misses and hits are
    // printed as encoded and cached.
    std::printf(
        "picture-cross-bake: %zu resources, %d files written, %d unchanged; sounds encoded %d, cached %d; "
        "%.2f s\n",
        tree.files().size(), counts.written, counts.unchanged, cache.misses(), cache.hits(), elapsed.count());
    return tool::kExitDone;
}

}  // namespace

int main(int argc, char** argv) {
    return tool::runTool(bake::kToolName, [&] {
        bake::BakeOptions options;
        const int status = bake::readBakeOptions(argc, argv, options);
        // A non-negative status means help was shown or the usage was wrong, so it becomes the
        // exit status without baking; only -1 goes on to bake.
        return status >= 0 ? status : bakeAll(options);
    });
}
