// Fixtures of the file tests.
#include "tests/engine/runtime/files/file_fixtures.h"

#include <zip.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/runtime/tc_file_system.h"

namespace TAV::testing {

namespace {

// Discarding rather than closing means an early return from writeZip abandons the half-built
// archive without writing it.
struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

bool addSpec(zip_t* archive, const ZipEntrySpec& spec) {
    // With 0 as the last argument libzip does not free the buffer, so spec.content has to outlive
    // zip_close. It does, because writeZip's entries vector is still alive at that point.
    zip_source_t* source = zip_source_buffer(archive, spec.content.data(), spec.content.size(), 0);
    // If no source was created, the index is forced to -1 so one failure branch covers both steps.
    const zip_int64_t index = source ? zip_file_add(archive, spec.name.c_str(), source, 0) : -1;
    if (index < 0) {
        // After a failed zip_file_add the caller still owns the source, so it is freed here.
        zip_source_free(source);
        return false;
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    if (spec.stored && zip_set_file_compression(archive, entry, ZIP_CM_STORE, 0) != 0)
        return false;
    return spec.password.empty() ||
           zip_file_set_encryption(archive, entry, ZIP_EM_TRAD_PKWARE, spec.password.c_str()) == 0;
}

}  // namespace

ZipEntrySpec plainEntry(const std::string& name, const std::string& content) {
    ZipEntrySpec spec;
    spec.name = name;
    spec.content = content;
    return spec;
}

ZipEntrySpec storedEntry(const std::string& name, const std::string& content) {
    ZipEntrySpec spec = plainEntry(name, content);
    spec.stored = true;
    return spec;
}

ZipEntrySpec encryptedEntry(const std::string& name, const std::string& content, const std::string& password) {
    ZipEntrySpec spec = plainEntry(name, content);
    spec.password = password;
    return spec;
}

TAV::ResourceRecord recordOf(const std::string& path, const std::string& name, const std::string& password) {
    TAV::ResourceRecord record;
    record.name = name;
    record.path = path;
    record.password = password;
    return record;
}

bool writeZip(const fs::path& path, const std::vector<ZipEntrySpec>& entries) {
    int code = 0;
    std::unique_ptr<zip_t, ArchiveDiscard> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) {
        ADD_FAILURE() << "cannot create " << path;
        return false;
    }
    for (const ZipEntrySpec& spec : entries) {
        if (!addSpec(archive.get(), spec)) {
            ADD_FAILURE() << "cannot add " << spec.name << ": " << zip_strerror(archive.get());
            return false;
        }
    }
    // Only zip_close writes the file. On failure the archive stays open and the unique_ptr
    // discards it.
    if (zip_close(archive.get()) != 0) {
        ADD_FAILURE() << "cannot write " << path << ": " << zip_strerror(archive.get());
        return false;
    }
    // A successful zip_close has already freed the archive, so the pointer is released instead of
    // being discarded a second time.
    archive.release();
    return true;
}

void writeFile(const fs::path& path, const std::string& content) {
    std::error_code ec;
    // Errors here are ignored on purpose, because a missing folder shows up as the stream failing
    // and the assertion below reports that.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> bytesOf(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

int openDescriptorCount() {
    std::error_code ec;
    int count = 0;
    // Counts the entries in /proc/self/fd. The iterator's own descriptor is counted too, but that
    // adds the same amount to every count, so comparisons still hold. On an error the loop stops
    // with the count reached so far.
    for (fs::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) {
        ++count;
    }
    return count;
}

void FileSystemTest::SetUp() {
    // An empty path means the temporary folder could not be made, so no file system is built over
    // it.
    ASSERT_FALSE(start_.path().empty());
    std::error_code ec;
    // createAt changes the current directory, so the old one is saved here and restored in
    // TearDown.
    previousDirectory_ = fs::current_path(ec);
    files_ = TAV::TC_FILE_SYSTEM::createAt(start_.path().string());
}

void FileSystemTest::TearDown() {
    TAV::TC_FILE_SYSTEM::destroy();
    std::error_code ec;
    fs::current_path(previousDirectory_, ec);
}

}  // namespace TAV::testing
