// ZipArchive over libzip: reading entries and writing archives from folders.
#include "engine/runtime/zip_archive.h"

#include "engine/runtime/regular_file.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace TAV {

namespace {

namespace fs = std::filesystem;

// Entries are read in steps so that a forged size in a damaged archive never
// makes us allocate more than the entry really holds.
constexpr uint64_t kReadChunkBytes = 1u << 20;
constexpr uint64_t kInitialReserveBytes = 16u << 20;

// Every packed entry carries this local time (2000-01-01 00:00) so that the
// same folder packs to the same bytes.
constexpr int kFixedYear = 2000;
constexpr int kTmYearBase = 1900;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

// libzip 1.7 leaks when asked to decrypt an entry whose encryption method it
// does not know, so such an entry is refused before it is opened.
bool decryptable(const zip_stat_t& stat) {
    if (!(stat.valid & ZIP_STAT_ENCRYPTION_METHOD))
        return false;
    return stat.encryption_method == ZIP_EM_NONE || zip_encryption_method_supported(stat.encryption_method, 0) != 0;
}

int openEntry(zip_t* archive, uint64_t index, const std::string& password, EntryHandle& entry) {
    if (!password.empty()) {
        entry.reset(zip_fopen_index_encrypted(archive, index, 0, password.c_str()));
        if (entry)
            return kZipOk;
    }
    entry.reset(zip_fopen_index(archive, index, 0));
    if (entry)
        return kZipOk;
    const int code = zip_error_code_zip(zip_get_error(archive));
    const bool passwordProblem = code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD;
    return passwordProblem ? kZipWrongPassword : kZipEntryUnreadable;
}

// Reads up to expected + 1 bytes: asking past the end is what makes libzip
// check the CRC, and one byte too many shows a size the header understated.
int readEntryBytes(zip_file_t* entry, uint64_t expected, std::vector<uint8_t>& bytes) {
    const uint64_t limit = expected + 1;
    std::vector<uint8_t> data;
    data.reserve(static_cast<size_t>(std::min(limit, kInitialReserveBytes)));
    while (data.size() < limit) {
        const size_t offset = data.size();
        const auto wanted = static_cast<size_t>(std::min(limit - offset, kReadChunkBytes));
        data.resize(offset + wanted);
        const zip_int64_t got = zip_fread(entry, data.data() + offset, wanted);
        if (got < 0)
            return kZipCorruptEntry;
        data.resize(offset + static_cast<size_t>(got));
        if (got == 0)
            break;
    }
    if (data.size() != expected)
        return kZipCorruptEntry;
    bytes = std::move(data);
    return kZipOk;
}

struct WriteCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using WriteHandle = std::unique_ptr<zip_t, WriteCloser>;

time_t fixedEntryTime() {
    std::tm date{};
    date.tm_year = kFixedYear - kTmYearBase;
    date.tm_mday = 1;
    date.tm_isdst = -1;
    return std::mktime(&date);
}

int collectFiles(const fs::path& folder, const fs::path& excluded, std::vector<std::string>& names,
                 std::string& error) {
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code kindError;
        if (!it->is_regular_file(kindError))
            continue;
        if (!excluded.empty() && fs::weakly_canonical(it->path(), kindError) == excluded)
            continue;
        names.push_back(it->path().lexically_relative(folder).generic_string());
    }
    if (ec) {
        error = "cannot list \"" + folder.string() + "\": " + ec.message();
        return -1;
    }
    std::sort(names.begin(), names.end());
    return kZipOk;
}

// Entries of a packed folder are game data; nothing near this size is real.
constexpr uintmax_t kMaxPackedFileBytes = uintmax_t{1} << 30;

int readWholeFile(const fs::path& path, std::vector<uint8_t>& bytes, std::string& error) {
    return readRegularFile(path.string(), kMaxPackedFileBytes, bytes, error) == RegularFileRead::Ok ? kZipOk : -1;
}

int addEntry(zip_t* archive, const std::string& name, const std::vector<uint8_t>& bytes, const std::string& password,
             std::string& error) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        if (source)
            zip_source_free(source);
        error = "cannot add \"" + name + "\": " + zip_strerror(archive);
        return -1;
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    // libzip derives the password check byte of an encrypted entry from the
    // source's own time, not from a time set afterwards: an encrypted entry
    // keeps the packing time (its bytes differ every run anyway).
    const bool stamped = !password.empty() || zip_file_set_mtime(archive, entry, fixedEntryTime(), 0) == 0;
    const bool encrypted =
        password.empty() || zip_file_set_encryption(archive, entry, ZIP_EM_TRAD_PKWARE, password.c_str()) == 0;
    if (!stamped || !encrypted) {
        error = "cannot set up \"" + name + "\": " + zip_strerror(archive);
        return -1;
    }
    return kZipOk;
}

WriteHandle createArchive(const std::string& archivePath, std::string& error) {
    int code = 0;
    WriteHandle archive(zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) {
        zip_error_t details;
        zip_error_init_with_code(&details, code);
        error = "cannot create \"" + archivePath + "\": " + zip_error_strerror(&details);
        zip_error_fini(&details);
    }
    return archive;
}

}  // namespace

void ZipArchive::Closer::operator()(zip* archive) const {
    zip_discard(archive);
}

ZipArchive::ZipArchive() = default;
ZipArchive::~ZipArchive() = default;

int ZipArchive::open(const std::string& path) {
    int code = 0;
    archive_.reset(zip_open(path.c_str(), ZIP_RDONLY, &code));
    return archive_ ? kZipOk : kZipCannotOpen;
}

int ZipArchive::entryNames(std::vector<std::string>& names) const {
    if (!archive_)
        return kZipCannotOpen;
    const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    std::vector<std::string> found;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* name = zip_get_name(archive_.get(), static_cast<zip_uint64_t>(index), 0);
        if (!name)
            return kZipEntryUnreadable;
        found.emplace_back(name);
    }
    names.insert(names.end(), found.begin(), found.end());
    return kZipOk;
}

int ZipArchive::findEntry(const std::string& name, uint64_t& index) const {
    const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
    for (zip_int64_t candidate = 0; candidate < count; ++candidate) {
        const char* entryName = zip_get_name(archive_.get(), static_cast<zip_uint64_t>(candidate), 0);
        if (entryName && name == entryName) {
            index = static_cast<uint64_t>(candidate);
            return kZipOk;
        }
    }
    return kZipEntryNotFound;
}

int ZipArchive::readEntry(const std::string& name, const std::string& password, std::vector<uint8_t>& bytes) const {
    if (!archive_)
        return kZipCannotOpen;
    uint64_t index = 0;
    if (findEntry(name, index) != kZipOk)
        return kZipEntryNotFound;
    zip_stat_t stat;
    if (zip_stat_index(archive_.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > kMaxEntryBytes || !decryptable(stat)) {
        return kZipEntryUnreadable;
    }
    EntryHandle entry;
    const int opened = openEntry(archive_.get(), index, password, entry);
    if (opened != kZipOk)
        return opened;
    const int read = readEntryBytes(entry.get(), stat.size, bytes);
    // Traditional encryption checks a password against one byte, so one wrong
    // password in 256 opens the entry and decodes to garbage: for an encrypted
    // entry that is a wrong password, not a damaged archive.
    const bool encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
    return read == kZipCorruptEntry && encrypted ? kZipWrongPassword : read;
}

int writeZipArchive(const std::string& folder, const std::string& archivePath, const std::string& password,
                    const std::string& excluded, std::string& error) {
    std::error_code ec;
    const fs::path excludedPath = excluded.empty() ? fs::path() : fs::weakly_canonical(excluded, ec);
    std::vector<std::string> names;
    if (collectFiles(folder, excludedPath, names, error) != kZipOk)
        return -1;
    if (names.empty()) {
        error = "no files to pack in \"" + folder + "\"";
        return -1;
    }
    WriteHandle archive = createArchive(archivePath, error);
    if (!archive)
        return -1;
    // libzip reads the buffers only when the archive is closed: keep them until then.
    std::vector<std::vector<uint8_t>> contents(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        if (readWholeFile(fs::path(folder) / names[i], contents[i], error) != kZipOk)
            return -1;
        if (addEntry(archive.get(), names[i], contents[i], password, error) != kZipOk)
            return -1;
    }
    if (zip_close(archive.get()) != 0) {
        error = "cannot write \"" + archivePath + "\": " + zip_strerror(archive.get());
        return -1;
    }
    archive.release();  // zip_close freed it
    return kZipOk;
}

}  // namespace TAV
