// ZipArchive: our small wrapper over libzip. Lists and reads the entries of a
// zip archive (traditional PKWARE encryption included) and writes an archive
// from a folder. libzip handles are owned here and never outlive a call's
// failure path.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace TAV {

// Results of ZipArchive operations.
inline constexpr int kZipOk = 1;
inline constexpr int kZipEntryNotFound = -1;
inline constexpr int kZipWrongPassword = -2;    // wrong password, or none given for an encrypted entry
inline constexpr int kZipEntryUnreadable = -3;  // unsupported method, too large for memory, ...
inline constexpr int kZipCannotOpen = -108;     // no archive open, or the file is not a zip archive
inline constexpr int kZipCorruptEntry = -109;   // CRC failure, decompression error or short read

// The largest entry read into memory: a resource record counts its size in an int.
inline constexpr uint64_t kMaxEntryBytes = 0x7FFFFFFEu;

class ZipArchive {
public:
    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Opens an existing archive read-only: kZipOk or kZipCannotOpen.
    int open(const std::string& path);
    bool isOpen() const { return archive_ != nullptr; }

    // Appends the full name of every entry, in archive order. Nothing is
    // appended when any name cannot be read.
    int entryNames(std::vector<std::string>& names) const;

    // Reads the first entry whose name equals `name` exactly (case-sensitive).
    // With a password the entry is opened with it first, then without it, so
    // plain entries of a protected archive still read. `bytes` is replaced
    // only on success.
    int readEntry(const std::string& name, const std::string& password, std::vector<uint8_t>& bytes) const;

private:
    struct Closer {
        void operator()(zip* archive) const;
    };

    int findEntry(const std::string& name, uint64_t& index) const;

    std::unique_ptr<zip, Closer> archive_;
};

// Writes every regular file under `folder` (recursively, names with "/",
// sorted, fixed timestamps) as a deflated archive at `archivePath`, each entry
// encrypted with `password` when it is non-empty. `excluded` (may be empty) is
// a file never packed, such as the archive itself. A folder without files is
// an error (a zip archive cannot be empty). On failure `error` says why and
// `archivePath` is left as it was: libzip writes a temporary file and renames
// it only when the whole archive was written.
int writeZipArchive(const std::string& folder, const std::string& archivePath, const std::string& password,
                    const std::string& excluded, std::string& error);

}  // namespace TAV
