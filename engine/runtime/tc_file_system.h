// TC_FILE_SYSTEM: the engine's only view of the disk. The data root is the
// folder "Resources" inside the directory current at start, and it becomes the
// process's current directory. Reads fill a resource record from a folder or
// from an entry of a (possibly password-protected) zip archive.
#pragma once

#include <string>
#include <vector>

#include "engine/resources/resource_record.h"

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

    const std::string& baseDir() const { return baseDir_; }
    const std::string& resourcesDir() const { return resourcesDir_; }
    const std::string& currentDir() const { return currentDir_; }

    PathKind pathKind(const std::string& path) const;
    void listFolder(const std::string& folder, std::vector<std::string>& result, ListMode mode,
                    const std::string& extension) const;
    int archiveSignature(const std::string& path) const;
    int listArchive(const std::string& path, std::vector<std::string>& result) const;
    int readResource(ResourceRecord& record) const;
    bool makeDirectories(const std::string& path) const;

private:
    TC_FILE_SYSTEM();

    std::string baseDir_;
    std::string resourcesDir_;
    std::string currentDir_;
};

extern TC_FILE_SYSTEM* tcFILE_SYSTEM;

}  // namespace TAV
