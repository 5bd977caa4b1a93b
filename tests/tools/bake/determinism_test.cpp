// A cold bake (empty cache, fresh folder) gives byte for byte the tree the
// build baked: nothing depends on time, randomness or the cache.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bake_locations.h"
#include "tests/tools/bake/baked_content.h"
#include "tests/support/temporary_folder.h"

// Runs the bake tool into a temporary folder with a fresh cache and compares the result with the
// tree the build produced. runBake starts kBakeTool through posix_spawn, passing this process's
// environment through environ, and waits for it to finish. bakedFiles then reads both trees, with
// archive entries unpacked, and the archive files themselves are also compared as raw bytes.
extern char** environ;

namespace game::testing {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened yields an empty vector.
std::vector<uint8_t> readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int runBake(const fs::path& folder) {
    std::vector<std::string> arguments{kBakeTool,
                                       "--assets",
                                       kAssets,
                                       "--out",
                                       (folder / "Resources").string(),
                                       "--password",
                                       kArchivePassword,
                                       "--cache",
                                       (folder / "cache").string()};
    // argv points into the strings of arguments, so arguments must stay alive until the spawn. The
    // trailing null ends the list, as exec-style argument vectors require.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // A failed spawn gives -1, which the test's check against 0 reports as a failure.
    if (posix_spawn(&child, kBakeTool, nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal also gives -1, never a status that could read as success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DeterminismTest, AColdBakeGivesTheSameBytes) {
    const TAV::testing::TemporaryFolder temporary("pc_bake_");
    const fs::path& folder = temporary.path();
    ASSERT_EQ(runBake(folder), 0);
    const auto fresh = bakedFiles(folder / "Resources");
    const auto built = bakedFiles(bakedResources());
    // Every file of the fresh tree must exist in the built tree with identical bytes.
    for (const auto& [path, bytes] : fresh) {
        ASSERT_TRUE(built.contains(path)) << path;
        EXPECT_TRUE(built.at(path) == bytes) << path << " differs";
    }
    // This keeps the test from passing with nothing compared when the fresh bake left an empty
    // tree.
    EXPECT_FALSE(fresh.empty());
    // The archives themselves, not only their entries: encryption headers included.
    for (const std::string& archive : archiveRepositories()) {
        EXPECT_TRUE(readBytes(folder / "Resources" / archive) == readBytes(bakedResources() / archive)) << archive;
    }
}

}  // namespace
}  // namespace game::testing
