// readResource from password-protected and damaged archives: the password is
// tried before no password, damage gives the documented code, and a failed
// read leaves nothing behind (record, buffer or open archive).
#include <gtest/gtest.h>

#include "engine/runtime/tc_file_system.h"
#include "engine/runtime/zip_archive.h"
#include "tests/engine/runtime/files/file_fixtures.h"

namespace TAV::testing {
namespace {

using TAV::kReadNotFound;
using TAV::kReadOk;
using TAV::kReadShort;
using TAV::ResourceKind;
using TAV::ResourceRecord;

constexpr const char* kPassword = "Lantern-Moss-4127x";
constexpr const char* kSecret = "<secret>top</secret>";

// Each test gets a fresh archive with one encrypted entry and one unencrypted entry.
class ProtectedArchiveTest : public FileSystemTest {
protected:
    void SetUp() override {
        FileSystemTest::SetUp();
        ASSERT_TRUE(writeZip(resources() / "protected.zip",
                             {encryptedEntry("secret.xml", kSecret, kPassword), plainEntry("plain.xml", "plain")}));
    }

    // The record is rebuilt on every call, so no data or kind from an earlier read can make a
    // later check pass.
    int read(const std::string& name, const std::string& password, ResourceRecord& record) {
        record = recordOf("protected.zip", name, password);
        return files_->readResource(record);
    }
};

TEST_F(ProtectedArchiveTest, RightPasswordReadsTheEntry) {
    ResourceRecord record;
    ASSERT_EQ(read("secret.xml", kPassword, record), kReadOk);
    EXPECT_EQ(record.data, bytesOf(kSecret));
    EXPECT_EQ(record.size, static_cast<int>(std::string(kSecret).size()));
}

// An unencrypted entry must read the same way with the right password, a wrong one or an empty
// one.
TEST_F(ProtectedArchiveTest, PlainEntriesStillReadWhenAPasswordIsGiven) {
    for (const std::string& password : {std::string(kPassword), std::string("wrong"), std::string()}) {
        ResourceRecord record;
        ASSERT_EQ(read("plain.xml", password, record), kReadOk) << password;
        EXPECT_EQ(record.data, bytesOf("plain"));
    }
}

TEST_F(ProtectedArchiveTest, WrongOrMissingPasswordIsRefused) {
    // Traditional encryption checks one byte of the header, so one wrong
    // password in 256 passes the check and then fails its CRC instead.
    const std::vector<std::string> passwords = {"", "lantern-moss-4127x", "wrong", "Lantern-Moss-4127"};
    for (const std::string& password : passwords) {
        ResourceRecord record;
        const int result = read("secret.xml", password, record);
        // Either failure code is accepted because of the header check noted above. The test also
        // requires that no data and no kind are left in the record.
        EXPECT_TRUE(result == kReadNotFound || result == kReadShort) << password << ": " << result;
        EXPECT_TRUE(record.data.empty());
        EXPECT_EQ(record.kind, ResourceKind::None);
    }
}

TEST_F(ProtectedArchiveTest, ZipArchiveTellsAWrongPasswordApart) {
    TAV::ZipArchive archive;
    ASSERT_EQ(archive.open((resources() / "protected.zip").string()), TAV::kZipOk);
    std::vector<uint8_t> bytes = {42};
    // The next three reads must fail without touching the vector, so the single byte 42 still has
    // to be there afterwards.
    EXPECT_EQ(archive.readEntry("secret.xml", "", bytes), TAV::kZipWrongPassword);
    EXPECT_EQ(archive.readEntry("secret.xml", "wrong", bytes), TAV::kZipWrongPassword);
    EXPECT_EQ(archive.readEntry("missing.xml", kPassword, bytes), TAV::kZipEntryNotFound);
    EXPECT_EQ(bytes, std::vector<uint8_t>{42});
    EXPECT_EQ(archive.readEntry("secret.xml", kPassword, bytes), TAV::kZipOk);
    EXPECT_EQ(bytes, bytesOf(kSecret));
}

TEST_F(ProtectedArchiveTest, EveryWrongPasswordIsToldApart) {
    // About one wrong password in 256 passes the encryption's check byte;
    // among a few thousand some do, and they must read as wrong passwords too.
    TAV::ZipArchive archive;
    ASSERT_EQ(archive.open((resources() / "protected.zip").string()), TAV::kZipOk);
    std::vector<uint8_t> bytes;
    // 3000 attempts make it very likely that a few passwords pass the one-byte header check, and
    // those must still be reported as wrong passwords.
    for (int attempt = 0; attempt < 3000; ++attempt) {
        const std::string password = "wrong" + std::to_string(attempt);
        ASSERT_EQ(archive.readEntry("secret.xml", password, bytes), TAV::kZipWrongPassword) << password;
    }
}

// Replaces the first occurrence of `from` in the file's bytes by `to`.
void patchFile(const fs::path& path, const std::string& from, const std::string& to) {
    // The whole file is read, patched and written back. ASSERT_NE returns only from this function,
    // so a failed search still leaves the test marked as failed.
    std::string bytes = readFile(path);
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, from.size(), to);
    writeFile(path, bytes);
}

TEST_F(FileSystemTest, EntryFailingItsCrcIsAShortRead) {
    const fs::path archive = resources() / "damaged.zip";
    // Both entries are stored uncompressed, so their content bytes appear verbatim in the file and
    // the patch below can find them.
    ASSERT_TRUE(writeZip(archive, {storedEntry("ten.txt", "0123456789"), storedEntry("fine.txt", "fine")}));
    // Changing one content byte leaves the archive structure intact but makes the entry fail its
    // CRC. The untouched entry must still read afterwards.
    patchFile(archive, "0123456789", "0123456780");
    ResourceRecord record = recordOf("damaged.zip", "ten.txt");
    EXPECT_EQ(files_->readResource(record), kReadShort);
    EXPECT_TRUE(record.data.empty());
    EXPECT_EQ(record.size, 0);
    record.name = "fine.txt";
    EXPECT_EQ(files_->readResource(record), kReadOk);
}

// Sets the "strong encryption" flag of the first central directory record:
// an encryption method libzip cannot decrypt.
void markStrongEncryption(const fs::path& path) {
    std::string bytes = readFile(path);
    // The search looks for the signature of the first central directory record, and the
    // general-purpose flag field sits 8 bytes into that record.
    const size_t record = bytes.find("PK\x01\x02");
    ASSERT_NE(record, std::string::npos);
    constexpr size_t kFlagsOffset = 8;
    constexpr char kStrongEncryptionBit = 0x40;
    bytes[record + kFlagsOffset] = static_cast<char>(bytes[record + kFlagsOffset] | kStrongEncryptionBit);
    writeFile(path, bytes);
}

TEST_F(FileSystemTest, UnknownEncryptionMethodIsRefusedWithoutLeaking) {
    const fs::path archive = resources() / "strong.zip";
    ASSERT_TRUE(writeZip(archive, {encryptedEntry("a.txt", "text", kPassword)}));
    markStrongEncryption(archive);
    // The read must be refused both with and without the right password, and nothing may be left
    // in the record either way.
    for (const std::string& password : {std::string(kPassword), std::string()}) {
        ResourceRecord record = recordOf("strong.zip", "a.txt", password);
        EXPECT_EQ(files_->readResource(record), kReadNotFound);
        EXPECT_TRUE(record.data.empty());
    }
}

TEST_F(FileSystemTest, TruncatedOrCorruptArchivesFailAsArchiveFailures) {
    ASSERT_TRUE(writeZip(resources() / "whole.zip", {plainEntry("a.txt", std::string(3000, 'a'))}));
    const std::string whole = readFile(resources() / "whole.zip");
    struct Case {
        std::string name;
        std::string bytes;
    };
    // The cases cut the archive in half, drop its tail, stop after the signature bytes, or follow
    // the signature with filler. Every one must be a plain not-found read, and listArchive must
    // not report any of them as a readable archive.
    const std::vector<Case> cases = {
        {"half.zip", whole.substr(0, whole.size() / 2)},
        {"no-directory.zip", whole.substr(0, whole.size() - 10)},
        {"signature-only.zip", std::string("PK\x03", 3)},
        {"garbage.zip", std::string("PK\x03\x04", 4) + std::string(200, '\xee')},
    };
    for (const Case& c : cases) {
        writeFile(resources() / c.name, c.bytes);
        ResourceRecord record = recordOf(c.name, "a.txt");
        EXPECT_EQ(files_->readResource(record), kReadNotFound) << c.name;
        EXPECT_TRUE(record.data.empty()) << c.name;
        std::vector<std::string> names;
        EXPECT_NE(files_->listArchive(c.name, names), TAV::kZipSignature) << c.name;
        EXPECT_TRUE(names.empty()) << c.name;
    }
}

TEST_F(FileSystemTest, FailedReadsLeaveNoArchiveOpen) {
    ASSERT_TRUE(writeZip(resources() / "protected.zip",
                         {encryptedEntry("secret", "s", kPassword), storedEntry("crc", "0123456789")}));
    patchFile(resources() / "protected.zip", "0123456789", "0123456780");
    // The count is taken after the archive is written, so only descriptors left open by the
    // failing reads can change it.
    const int before = openDescriptorCount();
    // The names cover a wrong password, a CRC failure, a missing entry, and a name that differs
    // only in case.
    for (const std::string name : {"secret", "crc", "missing", "Secret"}) {
        ResourceRecord record = recordOf("protected.zip", name, "wrong");
        EXPECT_NE(files_->readResource(record), kReadOk) << name;
    }
    EXPECT_EQ(openDescriptorCount(), before);
}

}  // namespace
}  // namespace TAV::testing
