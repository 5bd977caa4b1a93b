// TC_FILE_SYSTEM: the engine's only view of the disk. The data root is the
// folder "Resources" inside the directory current at start, and it becomes the
// process's current directory. Reads fill a resource record from a folder or
// from an entry of a (possibly password-protected) zip archive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/resource_record.h"

namespace TAV {

enum class PathKind : int { Missing = 0, File = 1, Directory = 2 };
enum class ListMode : int { Files = 0, Directories = 1 };

// The little-endian value of "PK", 3, 0: the first bytes of a zip archive.
inline constexpr int kZipSignature = 215888;

// Results of readResource.
inline constexpr int kReadOk = 1;
inline constexpr int kReadNotFound = -1;
inline constexpr int kReadCannotOpen = -108;
inline constexpr int kReadShort = -109;

class TC_FILE_SYSTEM {
public:
    // Created on first use (the construction of TC_GAME).
    static TC_FILE_SYSTEM* instance();
    // Tests and tools: builds the instance over `startDirectory` instead of the
    // current directory (creating its "Resources", changing into it) and
    // publishes it, replacing any earlier instance.
    static TC_FILE_SYSTEM* createAt(const std::string& startDirectory);
    // Tests: unpublishes and frees the instance. The current directory stays.
    static void destroy();

    const std::string& baseDir() const { return baseDir_; }
    const std::string& resourcesDir() const { return resourcesDir_; }
    const std::string& currentDir() const { return currentDir_; }

    PathKind pathKind(const std::string& path) const;
    // True when `path`, with every link followed, is the resources folder or
    // lies inside it. Names that come from data must pass this: "../" parts
    // or a link must not reach files elsewhere.
    bool isInsideResources(const std::string& path) const;
    // Links are listed only when they stay inside the resources folder.
    void listFolder(const std::string& folder, std::vector<std::string>& result, ListMode mode,
                    const std::string& extension) const;
    int archiveSignature(const std::string& path) const;
    int listArchive(const std::string& path, std::vector<std::string>& result) const;
    int readResource(ResourceRecord& record) const;
    bool makeDirectories(const std::string& path) const;

    // The user's application-data folder (no trailing "/"); nullopt when the
    // desktop names none.
    std::optional<std::string> userFolder() const;
    // Asks the desktop to open a file or web address; true when it accepted.
    bool openWithShell(const std::string& target) const;

private:
    explicit TC_FILE_SYSTEM(const std::string& startDirectory);

    int readFolderFile(const std::string& file, ResourceRecord& record) const;
    int readArchiveEntry(const std::string& archive, ResourceRecord& record) const;

    std::string baseDir_;
    std::string resourcesDir_;
    std::string currentDir_;
};

extern TC_FILE_SYSTEM* tcFILE_SYSTEM;

}  // namespace TAV
