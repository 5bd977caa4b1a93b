// Whole-file reads refuse folders, pipes, devices and oversized files at once.
#include "engine/runtime/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "tests/engine/runtime/files/file_fixtures.h"

namespace TAV::testing {
namespace {

// A limit of 16 bytes lets "twelve bytes" (12 bytes) pass, while "large" is 17 bytes, one byte
// over.
constexpr uintmax_t kLimit = 16;

struct ReadCase {
    const char* name;
    RegularFileRead expected;
};

class RegularFileTest : public ::testing::TestWithParam<ReadCase> {
protected:
    void SetUp() override {
        // Each std::ofstream is a temporary, so it is flushed and closed at the end of its
        // statement, before the test reads the file. No file is made for "absent".
        std::ofstream(folder.path() / "small") << "twelve bytes";
        std::ofstream(folder.path() / "large") << std::string(kLimit + 1, 'x');
        std::filesystem::create_directory(folder.path() / "folder");
        // A FIFO with no writer would block an open for reading. Expecting NotRegular for it, and
        // for /dev/zero, which never ends, shows the type is checked before any data is read.
        ASSERT_EQ(::mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    }
    std::string pathOf(const std::string& name) const {
        // Names that begin with '/' are device paths used as they are; all others lie in the
        // temporary folder.
        return name.front() == '/' ? name : (folder.path() / name).string();
    }
    TempFolder folder;
};

TEST_P(RegularFileTest, ReadsOnlyRegularFilesWithinTheLimit) {
    std::vector<uint8_t> bytes;
    std::string error;
    const RegularFileRead result = readRegularFile(pathOf(GetParam().name), kLimit, bytes, error);
    EXPECT_EQ(result, GetParam().expected);
    if (result == RegularFileRead::Ok) {
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "twelve bytes");
    } else {
        // A double quote in the message is taken as the sign that the message quotes the file
        // name.
        EXPECT_NE(error.find('"'), std::string::npos) << "the message names the file: " << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RegularFileTest,
                         ::testing::Values(ReadCase{"small", RegularFileRead::Ok},
                                           ReadCase{"absent", RegularFileRead::Missing},
                                           ReadCase{"large", RegularFileRead::TooLarge},
                                           ReadCase{"folder", RegularFileRead::NotRegular},
                                           ReadCase{"pipe", RegularFileRead::NotRegular},
                                           ReadCase{"/dev/zero", RegularFileRead::NotRegular}),
                         [](const ::testing::TestParamInfo<ReadCase>& readCase) {
                             std::string name = readCase.param.name;
                             // Test names may hold only letters, digits and underscores, so '/' is
                             // removed: "/dev/zero" becomes "devzero".
                             std::erase(name, '/');
                             return name;
                         });

}  // namespace
}  // namespace TAV::testing
