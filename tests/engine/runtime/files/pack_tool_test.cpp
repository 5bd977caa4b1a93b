// picture-cross-pack: a packed folder reads back through the file system, the
// bytes are reproducible, and wrong use fails with the documented status.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include "engine/runtime/tc_file_system.h"
#include "tests/engine/runtime/files/file_fixtures.h"

namespace TAV::testing {
namespace {

constexpr const char* kPackTool = PC_PACK_TOOL_PATH;
// Exit status for well-formed arguments that cannot be carried out, such as a missing, empty or
// non-folder source or an unwritable destination, as the cases in WrongUseFailsAndWritesNothing
// expect.
constexpr int kExitFailed = 1;
// Exit status for malformed arguments: too few or too many, a --password with no value or an empty
// value, or an unknown option.
constexpr int kExitUsage = 2;

// Builds a shell command that runs the pack tool with the given arguments and discards all of its
// output. The arguments are pasted in as they are, so callers must quote paths themselves with
// quoted(). On POSIX std::system returns a wait status, so the exit code is unpacked with
// WIFEXITED/WEXITSTATUS; a run that did not exit normally gives -1, which matches none of the
// expected statuses.
int runPack(const std::string& arguments) {
    const std::string command = std::string("'") + kPackTool + "' " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Single quotes make the shell pass the path as one word, so spaces in temporary paths survive.
std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

class PackToolTest : public FileSystemTest {
protected:
    // The base SetUp must run first because start_ comes from it; the source tree is written fresh
    // for every test.
    void SetUp() override {
        FileSystemTest::SetUp();
        source_ = start_.path() / "source";
        for (const auto& [name, content] : sourceFiles())
            writeFile(source_ / name, content);
    }

    static std::vector<std::pair<std::string, std::string>> sourceFiles() {
        // The set covers a nested folder, binary bytes including a zero and 0xff (hence the
        // explicit length 4, so the string is not cut at the zero), and an empty file. The listed
        // order is not sorted, so the sorted listing in the first test comes from the tool.
        return {{"b.txt", "bee"}, {"a/x.xml", "<x/>"}, {"a/y/z.bin", std::string("\0\1\2\xff", 4)}, {"empty", ""}};
    }

    fs::path source_;
};

TEST_F(PackToolTest, PackedFolderReadsBackInSortedOrder) {
    ASSERT_EQ(runPack(quoted(source_) + " " + quoted(resources() / "packed.zip")), 0);
    std::vector<std::string> names;
    // listArchive reports success with the zip signature rather than with a plain ok code.
    ASSERT_EQ(files_->listArchive("packed.zip", names), TAV::kZipSignature);
    // The names are in byte order: "a/x.xml" sorts before "a/y/z.bin", which sorts before "b.txt"
    // and "empty".
    EXPECT_EQ(names, (std::vector<std::string>{"a/x.xml", "a/y/z.bin", "b.txt", "empty"}));
    for (const auto& [name, content] : sourceFiles()) {
        TAV::ResourceRecord record = recordOf("packed.zip", name);
        ASSERT_EQ(files_->readResource(record), TAV::kReadOk) << name;
        EXPECT_EQ(record.data, bytesOf(content)) << name;
    }
}

TEST_F(PackToolTest, PasswordProtectsEveryEntry) {
    ASSERT_EQ(runPack(quoted(source_) + " " + quoted(resources() / "locked.dat") + " --password 'Lantern-Moss-4127x'"),
              0);
    for (const auto& [name, content] : sourceFiles()) {
        TAV::ResourceRecord record = recordOf("locked.dat", name);
        // Each entry must be unreadable without the password, and then readable with it from the
        // same record.
        EXPECT_NE(files_->readResource(record), TAV::kReadOk) << name;
        record.password = "Lantern-Moss-4127x";
        ASSERT_EQ(files_->readResource(record), TAV::kReadOk) << name;
        EXPECT_EQ(record.data, bytesOf(content)) << name;
    }
}

TEST_F(PackToolTest, SameFolderPacksToTheSameBytes) {
    ASSERT_EQ(runPack(quoted(source_) + " " + quoted(start_.path() / "first.zip")), 0);
    // Between the two runs only a modification time and the owner execute bit change, so equal
    // bytes show that neither ends up in the archive.
    fs::last_write_time(source_ / "b.txt", fs::file_time_type::clock::now() - std::chrono::hours(5));
    fs::permissions(source_ / "a/x.xml", fs::perms::owner_exec, fs::perm_options::add);
    ASSERT_EQ(runPack(quoted(source_) + " " + quoted(start_.path() / "second.zip")), 0);
    const std::string first = readFile(start_.path() / "first.zip");
    // Without this check, two runs that both produced nothing would pass the comparison below as
    // equal.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, readFile(start_.path() / "second.zip"));
}

TEST_F(PackToolTest, ArchiveWrittenInsideTheFolderNeverPacksItself) {
    const fs::path inside = source_ / "self.zip";
    ASSERT_EQ(runPack(quoted(source_) + " " + quoted(inside)), 0);
    // The second run finds the first run's self.zip inside the folder; a count of four entries
    // shows it was left out.
    ASSERT_EQ(runPack(quoted(source_) + " " + quoted(inside)), 0);
    std::vector<std::string> names;
    ASSERT_EQ(files_->listArchive(inside.string(), names), TAV::kZipSignature);
    EXPECT_EQ(names.size(), sourceFiles().size());
}

TEST_F(PackToolTest, WrongUseFailsAndWritesNothing) {
    fs::create_directory(start_.path() / "empty-folder");
    const std::string out = quoted(start_.path() / "out.zip");
    struct Case {
        std::string arguments;
        int status;
    };
    // The cases check argument shape first and conditions on disk second. The last case writes to
    // a path under a folder that does not exist rather than to out.zip.
    const std::vector<Case> cases = {
        {"", kExitUsage},
        {quoted(source_), kExitUsage},
        {quoted(source_) + " " + out + " extra", kExitUsage},
        {quoted(source_) + " " + out + " --password", kExitUsage},
        {quoted(source_) + " " + out + " --password ''", kExitUsage},
        {quoted(source_) + " " + out + " --level 9", kExitUsage},
        {quoted(start_.path() / "missing") + " " + out, kExitFailed},
        {quoted(start_.path() / "empty-folder") + " " + out, kExitFailed},
        {quoted(source_ / "b.txt") + " " + out, kExitFailed},
        {quoted(source_) + " " + quoted(start_.path() / "no/such/dir/out.zip"), kExitFailed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runPack(c.arguments), c.status) << c.arguments;
        // This is checked after each case, so a case that left out.zip behind is named by its own
        // arguments.
        EXPECT_FALSE(fs::exists(start_.path() / "out.zip")) << c.arguments;
    }
    EXPECT_EQ(runPack("--help"), 0);
}

}  // namespace
}  // namespace TAV::testing
