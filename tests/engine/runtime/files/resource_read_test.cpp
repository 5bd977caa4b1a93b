// readResource from folders and plain archives: sizes, the terminating zero of
// folder files, exact-case entry names and which of a folder or an archive wins.
#include <gtest/gtest.h>

#include "engine/runtime/tc_file_system.h"
#include "tests/engine/runtime/files/file_fixtures.h"

namespace TAV::testing {
namespace {

using TAV::kReadCannotOpen;
using TAV::kReadNotFound;
using TAV::kReadOk;
using TAV::ResourceKind;
using TAV::ResourceRecord;

// A record that a failed read must leave exactly as it was.
ResourceRecord untouchedRecord(const std::string& path, const std::string& name) {
    ResourceRecord record = recordOf(path, name);
    // -7 is a size that no read produces, so any write to the size field shows up.
    record.size = -7;
    return record;
}

void expectUntouched(const ResourceRecord& record) {
    // Data and kind are checked against what recordOf leaves in a fresh record, since
    // untouchedRecord changes only the size.
    EXPECT_EQ(record.size, -7);
    EXPECT_TRUE(record.data.empty());
    EXPECT_EQ(record.kind, ResourceKind::None);
}

TEST_F(FileSystemTest, FolderFilesReadWithATerminatingZeroCounted) {
    struct Case {
        std::string content;
    };
    // The size comes from the file's length and not from a string length: "" gives size 1 and data
    // {0}, "abc" gives 4, and the three bytes with embedded zeros give 4.
    const std::vector<Case> cases = {{""}, {"abc"}, {std::string("\0\xff\0", 3)}};
    for (const Case& c : cases) {
        // The same file is overwritten on every pass, so each case reads only its own content.
        writeFile(resources() / "data/file.bin", c.content);
        ResourceRecord record = recordOf("data", "file.bin");
        ASSERT_EQ(files_->readResource(record), kReadOk);
        std::vector<uint8_t> expected = bytesOf(c.content);
        expected.push_back(0);
        EXPECT_EQ(record.size, static_cast<int>(c.content.size()) + 1);
        EXPECT_EQ(record.data, expected);
        EXPECT_EQ(record.kind, ResourceKind::RawBytes);
    }
}

TEST_F(FileSystemTest, MainRepositoryFilesLieInTheResourcesFolder) {
    writeFile(resources() / "game.xml", "<game/>");
    // An empty path means the resources folder itself: "<game/>" is 7 bytes plus the added zero,
    // which gives 8.
    ResourceRecord record = recordOf("", "game.xml");
    ASSERT_EQ(files_->readResource(record), kReadOk);
    EXPECT_EQ(record.size, 8);
}

TEST_F(FileSystemTest, FolderReadFailuresLeaveTheRecordUntouched) {
    fs::create_directories(resources() / "data/sub");
    struct Case {
        std::string path;
        std::string name;
        int expected;
    };
    // A repository path that does not exist gives kReadNotFound. Inside an existing folder, a
    // missing file, a subfolder and an empty name all give kReadCannotOpen instead.
    const std::vector<Case> cases = {
        {"missing", "file.bin", kReadNotFound},
        {"data", "missing.bin", kReadCannotOpen},
        {"data", "sub", kReadCannotOpen},
        {"data", "", kReadCannotOpen},
    };
    for (const Case& c : cases) {
        ResourceRecord record = untouchedRecord(c.path, c.name);
        EXPECT_EQ(files_->readResource(record), c.expected) << c.path << " " << c.name;
        expectUntouched(record);
    }
}

// Unlike folder files, archive entries get no terminating zero, so "ten.txt" reads back with size
// 10.
TEST_F(FileSystemTest, ArchiveEntriesReadAtTheirOwnSize) {
    const std::string ten = "0123456789";
    ASSERT_TRUE(writeZip(resources() / "pack.zip",
                         {plainEntry("ten.txt", ten), plainEntry("dir/Deep.xml", "<a/>"), plainEntry("empty", "")}));
    struct Case {
        std::string name;
        std::string content;
    };
    const std::vector<Case> cases = {{"ten.txt", ten}, {"dir/Deep.xml", "<a/>"}, {"empty", ""}};
    for (const Case& c : cases) {
        ResourceRecord record = recordOf("pack.zip", c.name);
        ASSERT_EQ(files_->readResource(record), kReadOk) << c.name;
        EXPECT_EQ(record.size, static_cast<int>(c.content.size()));
        EXPECT_EQ(record.data, bytesOf(c.content));
        EXPECT_EQ(record.kind, ResourceKind::RawBytes);
    }
}

TEST_F(FileSystemTest, ArchiveEntryNamesMatchExactly) {
    ASSERT_TRUE(writeZip(resources() / "pack.zip", {plainEntry("Other/Sound.xml", "s")}));
    // Each name differs from the stored "Other/Sound.xml" in one way: letter case, a missing
    // folder, a missing character, a backslash or a trailing space.
    for (const std::string name : {"other/sound.xml", "OTHER/SOUND.XML", "Sound.xml", "Other/Sound.xm",
                                   "Other\\Sound.xml", "Other/Sound.xml "}) {
        ResourceRecord record = untouchedRecord("pack.zip", name);
        EXPECT_EQ(files_->readResource(record), kReadNotFound) << name;
        expectUntouched(record);
    }
}

TEST_F(FileSystemTest, EmptyNameOnAnArchiveSucceedsWithoutReading) {
    ASSERT_TRUE(writeZip(resources() / "pack.zip", {plainEntry("a", "1")}));
    writeFile(resources() / "not-a-zip.dat", "text");
    // With an empty name the call returns kReadOk and leaves the record as it was, even for a path
    // that holds no zip at all.
    for (const std::string path : {"pack.zip", "not-a-zip.dat"}) {
        ResourceRecord record = untouchedRecord(path, "");
        EXPECT_EQ(files_->readResource(record), kReadOk) << path;
        expectUntouched(record);
    }
}

TEST_F(FileSystemTest, ZipSignatureMakesAnArchiveWhateverItsExtension) {
    // The .png extension does not prevent the file from being opened as an archive.
    ASSERT_TRUE(writeZip(resources() / "looks-like.png", {plainEntry("inside", "zip")}));
    ResourceRecord record = recordOf("looks-like.png", "inside");
    ASSERT_EQ(files_->readResource(record), kReadOk);
    EXPECT_EQ(record.data, bytesOf("zip"));
}

TEST_F(FileSystemTest, AFolderNamedLikeAnArchiveIsReadAsAFolder) {
    writeFile(resources() / "data.zip/inside", "folder");
    ResourceRecord record = recordOf("data.zip", "inside");
    ASSERT_EQ(files_->readResource(record), kReadOk);
    // A size of 7 is "folder" (6 bytes) plus the zero added for folder files, so the folder path
    // was taken; an archive read would have given 6.
    EXPECT_EQ(record.size, 7);
}

TEST_F(FileSystemTest, WindowsSeparatorsInRepositoryPathsAreNormalised) {
    writeFile(resources() / "data/share/main/a.xml", "a");
    // The backslashes must become folder separators to reach data/share/main/a.xml.
    ResourceRecord record = recordOf("data\\share\\main", "a.xml");
    EXPECT_EQ(files_->readResource(record), kReadOk);
}

}  // namespace
}  // namespace TAV::testing
