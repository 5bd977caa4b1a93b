// TC_FILE_SYSTEM: the data root, path kinds, folder and archive listings and
// reading one resource into its record.
#include "engine/runtime/tc_file_system.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>

#include "engine/runtime/desktop_services.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/zip_archive.h"

namespace TAV {

// Global view of the instance; it is set and cleared together with instanceOwner under
// instanceMutex.
TC_FILE_SYSTEM* tcFILE_SYSTEM = nullptr;

namespace {

namespace fs = std::filesystem;

constexpr const char* kResourcesFolder = "Resources";
constexpr const char* kCannotCreateResources = "Cant create \"Resources\"directory";
constexpr const char* kAnyExtension = "*";
// archiveSignature compares a file's first kSignatureLength bytes with kZipMagic.
constexpr size_t kSignatureLength = 3;
constexpr unsigned char kZipMagic[kSignatureLength] = {0x50, 0x4B, 0x03};

std::mutex instanceMutex;
std::unique_ptr<TC_FILE_SYSTEM> instanceOwner;

// Data files may still name paths with Windows separators.
std::string normaliseSeparators(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Keeps a lone "/" so the root stays the root: "/data//" becomes "/data", while "/" stays "/".
std::string withoutTrailingSlashes(std::string directory) {
    while (directory.size() > 1 && directory.back() == '/')
        directory.pop_back();
    return directory;
}

std::string startDirectoryNow() {
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    return ec ? std::string(".") : current.generic_string();
}

// "*" accepts every name; otherwise the name must end in a dot and the extension, with case
// counted: "map.xml" matches "xml", but a name of just "xml" does not.
bool hasExtension(const std::string& name, const std::string& extension) {
    if (extension == kAnyExtension)
        return true;
    const std::string suffix = "." + extension;
    return name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Both checks follow links, and an error counts as not matching.
bool isCollected(const fs::directory_entry& entry, ListMode mode) {
    std::error_code ec;
    return mode == ListMode::Files ? entry.is_regular_file(ec) : entry.is_directory(ec);
}

// Compares whole path components, so "/g/Resources2" does not start with the folder
// "/g/Resources".
bool startsWithFolder(const fs::path& path, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

}  // namespace

// The lock is let go before createAt, which takes it itself.
TC_FILE_SYSTEM* TC_FILE_SYSTEM::instance() {
    {
        std::lock_guard lock(instanceMutex);
        if (instanceOwner)
            return instanceOwner.get();
    }
    return createAt(startDirectoryNow());
}

TC_FILE_SYSTEM* TC_FILE_SYSTEM::createAt(const std::string& startDirectory) {
    // Built outside the lock: construction may call onError, which may ask for
    // the instance.
    std::unique_ptr<TC_FILE_SYSTEM> created(new TC_FILE_SYSTEM(startDirectory));
    std::lock_guard lock(instanceMutex);
    instanceOwner = std::move(created);
    tcFILE_SYSTEM = instanceOwner.get();
    return tcFILE_SYSTEM;
}

void TC_FILE_SYSTEM::destroy() {
    std::lock_guard lock(instanceMutex);
    tcFILE_SYSTEM = nullptr;
    instanceOwner.reset();
}

// Trailing slashes are trimmed and a root start becomes an empty prefix, so "/home/g/" gives
// "/home/g/Resources/", and "/" gives "/Resources/" rather than "//Resources/".
TC_FILE_SYSTEM::TC_FILE_SYSTEM(const std::string& startDirectory) {
    const std::string start = withoutTrailingSlashes(startDirectory);
    const std::string prefix = start == "/" ? "" : start;
    baseDir_ = prefix + "/";
    resourcesDir_ = prefix + "/" + kResourcesFolder + "/";
    if (pathKind(resourcesDir_) != PathKind::Directory && !makeDirectories(resourcesDir_)) {
        reportError(kCannotCreateResources);
    }
    // When the change fails every read misses (-1), which is how start-up
    // without resources is meant to go on.
    std::error_code ec;
    // Makes Resources the process's working directory, so relative paths resolve inside it;
    // currentDir_ keeps wherever the change left it.
    fs::current_path(resourcesDir_, ec);
    currentDir_ = startDirectoryNow();
}

// fs::status follows links, so a link is judged by its target; an error or a missing target is
// Missing.
PathKind TC_FILE_SYSTEM::pathKind(const std::string& path) const {
    std::error_code ec;
    const fs::file_status status = fs::status(normaliseSeparators(path), ec);
    if (ec)
        return PathKind::Missing;
    if (fs::is_directory(status))
        return PathKind::Directory;
    // Pipes and devices are not resources: reading them could block forever.
    return fs::is_regular_file(status) ? PathKind::File : PathKind::Missing;
}

bool TC_FILE_SYSTEM::isInsideResources(const std::string& path) const {
    std::error_code ec;
    // weakly_canonical resolves links and ".." in the part that exists, so "/g/Resources/../x" is
    // judged as "/g/x" and falls outside.
    const fs::path resolved = fs::weakly_canonical(withoutTrailingSlashes(normaliseSeparators(path)), ec);
    if (ec)
        return false;
    const fs::path resources = fs::weakly_canonical(withoutTrailingSlashes(resourcesDir_), ec);
    return !ec && startsWithFolder(resolved, resources);
}

void TC_FILE_SYSTEM::listFolder(const std::string& folder, std::vector<std::string>& result, ListMode mode,
                                const std::string& extension) const {
    // A folder that cannot be listed simply contributes nothing; the
    // repository treats an empty listing as its failure.
    std::error_code ec;
    fs::directory_iterator it(normaliseSeparators(folder), ec);
    // An iterator error ends the listing and keeps the names found so far; names come in the
    // iterator's order, without their folder.
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code linkError;
        // A link is kept only when its resolved target lies inside Resources; a link check that
        // fails counts as no link.
        const bool linkLeaves = it->is_symlink(linkError) && !isInsideResources(it->path().string());
        if (!linkLeaves && isCollected(*it, mode) && hasExtension(name, extension))
            result.push_back(name);
    }
}

// -1 when the path is no regular file or cannot be opened, kZipSignature when the head matches,
// and 0 for any other file, including one shorter than kSignatureLength bytes.
int TC_FILE_SYSTEM::archiveSignature(const std::string& path) const {
    if (pathKind(path) != PathKind::File)
        return -1;
    std::ifstream in(normaliseSeparators(path), std::ios::binary);
    if (!in)
        return -1;
    unsigned char head[kSignatureLength] = {};
    in.read(reinterpret_cast<char*>(head), kSignatureLength);
    const bool isZip = in.gcount() == static_cast<std::streamsize>(kSignatureLength) &&
                       std::equal(head, head + kSignatureLength, kZipMagic);
    return isZip ? kZipSignature : 0;
}

int TC_FILE_SYSTEM::listArchive(const std::string& path, std::vector<std::string>& result) const {
    const int signature = archiveSignature(path);
    // -1 and 0 pass through unchanged, so a caller can tell a missing file from a file that is not
    // an archive.
    if (signature != kZipSignature)
        return signature;
    ZipArchive archive;
    if (archive.open(normaliseSeparators(path)) != kZipOk)
        return kReadNotFound;
    return archive.entryNames(result) == kZipOk ? kZipSignature : kReadNotFound;
}

int TC_FILE_SYSTEM::readResource(ResourceRecord& record) const {
    // record.path is taken below resourcesDir_: an empty path is Resources itself, so a
    // main-repository record reads the file of that name there, while any other path names a
    // folder or an archive.
    const std::string full = resourcesDir_ + normaliseSeparators(record.path);
    switch (pathKind(full)) {
        case PathKind::Directory:
            return readFolderFile(full + "/" + normaliseSeparators(record.name), record);
        case PathKind::File:
            return readArchiveEntry(full, record);
        case PathKind::Missing:
            break;
    }
    return kReadNotFound;
}

int TC_FILE_SYSTEM::readFolderFile(const std::string& file, ResourceRecord& record) const {
    std::error_code ec;
    const uintmax_t size = fs::file_size(file, ec);
    // The size is checked before anything is read, so a file over kMaxEntryBytes is refused as
    // kReadCannotOpen.
    if (ec || size > kMaxEntryBytes)
        return kReadCannotOpen;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return kReadCannotOpen;
    // The spare zero byte lets text parsers take the buffer as it is.
    std::vector<uint8_t> data(static_cast<size_t>(size) + 1);
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size));
    if (static_cast<uintmax_t>(in.gcount()) != size)
        return kReadShort;
    // record.size counts the spare zero, so a 10-byte file gives 11; the record is changed only
    // here, after a full read.
    record.size = static_cast<int>(data.size());
    record.data = std::move(data);
    record.kind = ResourceKind::RawBytes;
    return kReadOk;
}

int TC_FILE_SYSTEM::readArchiveEntry(const std::string& archivePath, ResourceRecord& record) const {
    // A record with no entry name is reported as read without touching the record.
    if (record.name.empty())
        return kReadOk;
    ZipArchive archive;
    if (archive.open(archivePath) != kZipOk)
        return kReadNotFound;
    std::vector<uint8_t> bytes;
    const int result = archive.readEntry(record.name, record.password, bytes);
    // A corrupt entry is reported as a short read; any other failure is reported as not found.
    if (result == kZipCorruptEntry)
        return kReadShort;
    if (result != kZipOk)
        return kReadNotFound;
    // size is the byte count readEntry returned.
    record.size = static_cast<int>(bytes.size());
    record.data = std::move(bytes);
    record.kind = ResourceKind::RawBytes;
    return kReadOk;
}

bool TC_FILE_SYSTEM::makeDirectories(const std::string& path) const {
    if (path.empty())
        return false;
    const std::string target = normaliseSeparators(path);
    std::error_code ec;
    // Errors from creating are ignored and the folder check alone decides, so a folder already
    // there gives true.
    fs::create_directories(target, ec);
    // A file in the way is no folder: callers write into what this returns.
    return fs::is_directory(target, ec);
}

std::optional<std::string> TC_FILE_SYSTEM::userFolder() const {
    return platform::userDataFolder();
}

bool TC_FILE_SYSTEM::openWithShell(const std::string& target) const {
    return platform::openWithShell(target);
}

}  // namespace TAV
