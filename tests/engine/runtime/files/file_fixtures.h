// Fixtures of the file tests: a fresh start directory with the file system
// built over it, files and zip archives written into it, and descriptor counts
// to catch leaked archives.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/runtime/resource_record.h"
#include "tests/support/temporary_folder.h"

namespace TAV {
class TC_FILE_SYSTEM;
}

namespace TAV::testing {

namespace fs = std::filesystem;

struct ZipEntrySpec {
    std::string name;
    std::string content;
    std::string password;  // traditional zip encryption when not empty
    bool stored = false;   // uncompressed, so that a test can damage the bytes
};

ZipEntrySpec plainEntry(const std::string& name, const std::string& content);
ZipEntrySpec storedEntry(const std::string& name, const std::string& content);
ZipEntrySpec encryptedEntry(const std::string& name, const std::string& content, const std::string& password);

// A record to read: the resource `name` in the folder or archive `path`.
TAV::ResourceRecord recordOf(const std::string& path, const std::string& name, const std::string& password = "");

// Writes an archive with libzip directly; false (with a test failure) when it
// cannot.
bool writeZip(const fs::path& path, const std::vector<ZipEntrySpec>& entries);
void writeFile(const fs::path& path, const std::string& content);
std::string readFile(const fs::path& path);
std::vector<uint8_t> bytesOf(const std::string& text);
int openDescriptorCount();

// A unique empty folder under the system's temporary folder, removed at the end.
class TempFolder : public TAV::testing::TemporaryFolder {
public:
    TempFolder() : TemporaryFolder("pc-files-") {}
};

// The file system built over a fresh start directory; the test's own current
// directory comes back afterwards.
class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    fs::path resources() const { return start_.path() / "Resources"; }

    TempFolder start_;
    fs::path previousDirectory_;
    TAV::TC_FILE_SYSTEM* files_ = nullptr;
};

}  // namespace TAV::testing
