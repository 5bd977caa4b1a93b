// The two archive repositories: regular files without extension that libzip
// opens, every entry readable with the build's password and none without it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bake_locations.h"
#include "engine/runtime/zip_archive.h"
#include "tests/tools/bake/baked_content.h"

namespace game::testing {
namespace {

class ArchiveTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ArchiveTest, OpensWithThePasswordAndNotWithout) {
    const std::filesystem::path file = bakedResources() / GetParam();
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    TAV::ZipArchive archive;
    ASSERT_EQ(archive.open(file.string()), TAV::kZipOk);
    std::vector<std::string> names;
    ASSERT_EQ(archive.entryNames(names), TAV::kZipOk);
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        std::vector<uint8_t> bytes;
        EXPECT_EQ(archive.readEntry(name, kArchivePassword, bytes), TAV::kZipOk) << name;
        EXPECT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(archive.readEntry(name, "", bytes), TAV::kZipWrongPassword) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Repositories, ArchiveTest, ::testing::ValuesIn(archiveRepositories()));

}  // namespace
}  // namespace game::testing
