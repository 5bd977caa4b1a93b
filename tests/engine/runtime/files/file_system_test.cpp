// TC_FILE_SYSTEM: start-up over a start directory, path kinds, folder and
// archive listings, the zip signature and making directories.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_file_system.h"
#include "tests/engine/runtime/files/file_fixtures.h"

namespace TAV::testing {
namespace {

using TAV::kZipSignature;
using TAV::ListMode;
using TAV::PathKind;
using TAV::TC_FILE_SYSTEM;

// Folder listings come back in directory order, so they are sorted before being compared.
std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(FileSystemTest, StartCreatesResourcesAndMakesItCurrent) {
    const std::string start = start_.path().string();
    EXPECT_EQ(files_->baseDir(), start + "/");
    EXPECT_EQ(files_->resourcesDir(), start + "/Resources/");
    EXPECT_TRUE(fs::is_directory(resources()));
    EXPECT_EQ(fs::current_path(), resources());
    EXPECT_EQ(files_->currentDir(), resources().string());
    EXPECT_EQ(TAV::tcFILE_SYSTEM, files_);
}

// Each call adds one to the int passed as its argument and returns success.
int countErrors(void* counter) {
    ++*static_cast<int*>(counter);
    return 1;
}

// Construction reports through lastError and onError; both are restored.
class FileSystemStartTest : public ::testing::Test {
protected:
    // The test's own counting hook replaces onError. The old hook and the lastError text are saved
    // first, so no other test sees the change.
    void SetUp() override {
        previousDirectory_ = fs::current_path();
        savedError_ = TAV::lastError;
        savedHook_ = TAV::onError;
        TAV::onError = &errorHook_;
    }
    void TearDown() override {
        TAV::TC_FILE_SYSTEM::destroy();
        TAV::onError = savedHook_;
        TAV::lastError = savedError_;
        fs::current_path(previousDirectory_);
    }

    TempFolder start_;
    fs::path previousDirectory_;
    std::string savedError_;
    TAV::TC_CALLBACK* savedHook_ = nullptr;
    int errors_ = 0;
    // The counter is given as the callback's user data, so each onError call made during
    // construction adds one to errors_.
    TAV::TC_CALLBACK errorHook_{&errors_, "count errors", &countErrors};
};

TEST_F(FileSystemStartTest, ResourcesBlockedByAFileIsReportedAndReadsMiss) {
    // A plain file named Resources makes the folder impossible to create. The test requires
    // exactly one report, and afterwards a read of that name must miss.
    writeFile(start_.path() / "Resources", "not a folder");
    TC_FILE_SYSTEM* files = TC_FILE_SYSTEM::createAt(start_.path().string());
    EXPECT_EQ(TAV::lastError, "Cant create \"Resources\"directory");
    EXPECT_EQ(errors_, 1);
    TAV::ResourceRecord record = recordOf("", "Resources");
    EXPECT_EQ(files->readResource(record), TAV::kReadNotFound);
}

TEST_F(FileSystemStartTest, ExistingOrCreatableResourcesIsNoError) {
    TC_FILE_SYSTEM::createAt(start_.path().string());
    // The second call finds the folder already made, and that must count as no error.
    TC_FILE_SYSTEM::createAt(start_.path().string());
    EXPECT_EQ(errors_, 0);
    EXPECT_EQ(TAV::lastError, savedError_);
}

TEST_F(FileSystemTest, PathKinds) {
    writeFile(resources() / "file.txt", "x");
    fs::create_directory(resources() / "folder");
    struct Case {
        std::string path;
        PathKind kind;
    };
    // Relative paths resolve against Resources. A trailing slash still names the folder, a path
    // through a file is Missing, and so is an empty path.
    const std::vector<Case> cases = {
        {"file.txt", PathKind::File},
        {"folder", PathKind::Directory},
        {(resources() / "folder").string(), PathKind::Directory},
        {"folder/", PathKind::Directory},
        {"missing", PathKind::Missing},
        {"file.txt/inside", PathKind::Missing},
        {"", PathKind::Missing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files_->pathKind(c.path), c.kind) << c.path;
}

TEST_F(FileSystemTest, ListFolderCollectsByModeAndExtension) {
    writeFile(resources() / "list/a.xml", "");
    writeFile(resources() / "list/b.png", "");
    writeFile(resources() / "list/noext", "");
    fs::create_directories(resources() / "list/sub.xml");
    fs::create_directories(resources() / "list/other");
    struct Case {
        ListMode mode;
        std::string extension;
        std::vector<std::string> expected;
    };
    // The extension filter applies to folders as well, and "*" also matches a name with no
    // extension.
    const std::vector<Case> cases = {
        {ListMode::Files, "*", {"a.xml", "b.png", "noext"}},
        {ListMode::Files, "xml", {"a.xml"}},
        {ListMode::Directories, "*", {"other", "sub.xml"}},
        {ListMode::Directories, "xml", {"sub.xml"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> names;
        files_->listFolder("list", names, c.mode, c.extension);
        EXPECT_EQ(sorted(names), c.expected) << c.extension;
    }
}

// A link inside the resources folder may point anywhere; only links that
// stay inside are listed, so data can never reach the rest of the disk.
TEST_F(FileSystemTest, ListFolderSkipsLinksThatLeaveTheResourcesFolder) {
    writeFile(start_.path() / "outside/secret.xml", "");
    writeFile(resources() / "other/inner.xml", "");
    writeFile(resources() / "list/a.xml", "");
    // Links that leave Resources (away, root, secret.xml) must be skipped. Links that stay inside
    // (inner.xml, and loop, which points back to list) are kept.
    fs::create_directory_symlink(start_.path() / "outside", resources() / "list/away");
    fs::create_directory_symlink("/", resources() / "list/root");
    fs::create_symlink(start_.path() / "outside/secret.xml", resources() / "list/secret.xml");
    fs::create_symlink(resources() / "other/inner.xml", resources() / "list/inner.xml");
    fs::create_directory_symlink(resources() / "list", resources() / "list/loop");
    std::vector<std::string> files;
    files_->listFolder("list", files, ListMode::Files, "*");
    EXPECT_EQ(sorted(files), (std::vector<std::string>{"a.xml", "inner.xml"}));
    std::vector<std::string> folders;
    files_->listFolder("list", folders, ListMode::Directories, "*");
    // Only one folder is expected, so no sorting is needed.
    EXPECT_EQ(folders, (std::vector<std::string>{"loop"}));
}

TEST_F(FileSystemTest, InsideResourcesFollowsDotsAndLinks) {
    fs::create_directories(start_.path() / "outside");
    fs::create_directory_symlink(start_.path() / "outside", resources() / "away");
    const std::string base = files_->resourcesDir();
    struct Case {
        std::string path;
        bool inside;
    };
    // A path that does not exist yet still counts as inside, and dots are resolved before the
    // check. The link "away" sits inside Resources but points outside, so it and anything under it
    // count as outside.
    const std::vector<Case> cases = {
        {base, true},
        {base + "data/share/not_yet_there", true},
        {base + "data/../data", true},
        {base + "../outside", false},
        {base + "data/../../outside/x.xml", false},
        {base + "away", false},
        {base + "away/x.xml", false},
        {"/etc/passwd", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files_->isInsideResources(c.path), c.inside) << c.path;
}

TEST_F(FileSystemTest, ListFolderAppendsAndIgnoresMissingFolders) {
    writeFile(resources() / "list/a.xml", "");
    std::vector<std::string> names = {"kept"};
    files_->listFolder("missing", names, ListMode::Files, "*");
    // A missing folder adds nothing, and an absolute path lists like a relative one. The results
    // are appended after "kept", not put in its place.
    files_->listFolder(resources().string() + "/list", names, ListMode::Files, "*");
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "a.xml"}));
}

TEST_F(FileSystemTest, ArchiveSignatureLooksAtTheFirstThreeBytesOnly) {
    fs::create_directory(resources() / "folder.zip");
    struct Case {
        std::string name;
        std::string content;
        int expected;
    };
    // Only the first three bytes decide the result, so a file with any name or extension can
    // match, and a different third byte gives 0.
    const std::vector<Case> cases = {
        {"any.dat", std::string("PK\x03\x04rest", 8), kZipSignature},
        {"exact.bin", std::string("PK\x03", 3), kZipSignature},
        {"other.zip", std::string("PK\x05\x06", 4), 0},
        {"short.zip", "PK", 0},
        {"empty.zip", "", 0},
        {"text.txt", "hello", 0},
    };
    for (const Case& c : cases) {
        writeFile(resources() / c.name, c.content);
        EXPECT_EQ(files_->archiveSignature(c.name), c.expected) << c.name;
    }
    // A missing path and a folder both give -1, not the 0 that an unsigned file gets.
    EXPECT_EQ(files_->archiveSignature("missing.zip"), -1);
    EXPECT_EQ(files_->archiveSignature("folder.zip"), -1);
}

TEST_F(FileSystemTest, ListArchiveGivesFullNamesInArchiveOrder) {
    ASSERT_TRUE(writeZip(resources() / "pack.bin",
                         {plainEntry("z.xml", "1"), plainEntry("dir/Inner.png", "2"), plainEntry("a.txt", "3")}));
    std::vector<std::string> names;
    // Names keep their folder prefixes and come back in the order they were added, with no
    // sorting.
    EXPECT_EQ(files_->listArchive("pack.bin", names), kZipSignature);
    EXPECT_EQ(names, (std::vector<std::string>{"z.xml", "dir/Inner.png", "a.txt"}));
}

TEST_F(FileSystemTest, ListArchiveOfNonArchivesReturnsTheSignatureAndListsNothing) {
    writeFile(resources() / "plain.zip", "just text");
    writeFile(resources() / "fake.zip", std::string("PK\x03\x04", 4) + " then garbage");
    std::vector<std::string> names = {"kept"};
    // Each return value tells the cases apart: 0 for a file without the signature, -1 for a
    // missing file, and kReadNotFound when the signature matches but the archive cannot be opened.
    // The names list is never touched in any of these cases.
    EXPECT_EQ(files_->listArchive("plain.zip", names), 0);
    EXPECT_EQ(files_->listArchive("missing.zip", names), -1);
    EXPECT_EQ(files_->listArchive("fake.zip", names), TAV::kReadNotFound);
    EXPECT_EQ(names, std::vector<std::string>{"kept"});
}

TEST_F(FileSystemTest, MakeDirectoriesCreatesEveryMissingLevel) {
    // A trailing slash, an absolute path, a path that already exists, and backslash separators
    // must all succeed. The backslashes must become real folder levels.
    EXPECT_TRUE(files_->makeDirectories("a/b/c/"));
    EXPECT_TRUE(fs::is_directory(resources() / "a/b/c"));
    EXPECT_TRUE(files_->makeDirectories((resources() / "a/b/d").string()));
    EXPECT_TRUE(files_->makeDirectories("a/b"));
    EXPECT_TRUE(files_->makeDirectories("win\\style\\path"));
    EXPECT_TRUE(fs::is_directory(resources() / "win/style/path"));
}

TEST_F(FileSystemTest, MakeDirectoriesFailsWhenAFileIsInTheWay) {
    writeFile(resources() / "blocker", "x");
    // A file anywhere along the path makes the call fail, and an empty path fails too.
    EXPECT_FALSE(files_->makeDirectories("blocker"));
    EXPECT_FALSE(files_->makeDirectories("blocker/below"));
    EXPECT_FALSE(files_->makeDirectories(""));
}

}  // namespace
}  // namespace TAV::testing
