// The Resources tree being baked, held in memory (relative path -> bytes),
// and how it lands on disk: the archive repositories as encrypted zip
// archives, everything else as plain files, and a file rewritten only when
// its bytes changed, so that an unchanged bake touches nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

class ResourceTree {
public:
    void add(const std::string& path, std::vector<uint8_t> bytes);
    void addText(const std::string& path, std::string_view text);
    // Every file under `folder`, at its path relative to `folder`.
    bool addFolder(const std::filesystem::path& folder, std::string& error);

    const std::map<std::string, std::vector<uint8_t>>& files() const { return files_; }

private:
    std::map<std::string, std::vector<uint8_t>> files_;
};

struct WriteCounts {
    int written = 0;
    int unchanged = 0;
};

// Writes the tree under `root`. Files below each path of `archives` become
// the entries of one encrypted archive of that exact name (no extension).
bool writeResourceTree(const ResourceTree& tree, const std::filesystem::path& root,
                       const std::vector<std::string>& archives, const std::string& password, WriteCounts& counts,
                       std::string& error);

// Reads a whole file; false when it cannot be read.
bool readFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes);
// Writes `bytes` unless the file already holds exactly them.
bool writeIfChanged(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, bool& written,
                    std::string& error);

}  // namespace bake
