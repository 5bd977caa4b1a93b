// The in-memory Resources tree and its writing to disk.
#include "tools/bake/resource_tree.h"

#include <fstream>
#include <iterator>

#include "tools/bake/encrypted_zip.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// True only for paths strictly below `folder`: "data/share/sound/a.ogg" is inside
// "data/share/sound", but "data/share/sound" itself and "data/share/soundx/a" are not, since the
// character after the prefix must be '/'.
bool isInside(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// Returns the first listed archive that contains `path`, or null when none does; if archive paths
// nest, the earlier one in `archives` wins.
const std::string* archiveOf(const std::string& path, const std::vector<std::string>& archives) {
    for (const std::string& archive : archives) {
        if (isInside(path, archive)) {
            return &archive;
        }
    }
    return nullptr;
}

bool writeOne(const fs::path& path, const std::vector<uint8_t>& bytes, WriteCounts& counts, std::string& error) {
    bool written = false;
    if (!writeIfChanged(path, bytes, written, error)) {
        return false;
    }
    ++(written ? counts.written : counts.unchanged);
    return true;
}

}  // namespace

// A second add at the same path replaces the earlier bytes; the map keeps paths sorted.
void ResourceTree::add(const std::string& path, std::vector<uint8_t> bytes) {
    files_[path] = std::move(bytes);
}

void ResourceTree::addText(const std::string& path, std::string_view text) {
    add(path, std::vector<uint8_t>(text.begin(), text.end()));
}

bool ResourceTree::addFolder(const fs::path& folder, std::string& error) {
    std::error_code ec;
    // Listing errors arrive through `ec` instead of exceptions, so the loop stops at the first one
    // and the check below turns it into a message.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) {
            continue;
        }
        std::vector<uint8_t> bytes;
        if (!readFile(it->path(), bytes)) {
            error = "cannot read " + it->path().string();
            return false;
        }
        // Stored with '/' separators, so "folder/img/a.png" becomes "img/a.png" on every platform.
        add(it->path().lexically_relative(folder).generic_string(), std::move(bytes));
    }
    if (ec) {
        error = "cannot list " + folder.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool writeResourceTree(const ResourceTree& tree, const fs::path& root, const std::vector<std::string>& archives,
                       const std::string& password, WriteCounts& counts, std::string& error) {
    std::map<std::string, std::vector<ZipEntry>> archiveEntries;
    for (const auto& [path, bytes] : tree.files()) {
        if (const std::string* archive = archiveOf(path, archives)) {
            // The entry name drops the archive prefix and its slash: "data/share/sound/click.ogg"
            // becomes "click.ogg".
            archiveEntries[*archive].push_back({path.substr(archive->size() + 1), bytes});
        } else if (!writeOne(root / path, bytes, counts, error)) {
            return false;
        }
    }
    // Archives are written after all plain files; an archive path with no files below it produces
    // no archive.
    for (const auto& [archive, entries] : archiveEntries) {
        if (!writeOne(root / archive, writeEncryptedZip(entries, password), counts, error)) {
            return false;
        }
    }
    return true;
}

bool readFile(const fs::path& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // End of file sets failbit, not badbit, so only a real read error fails; an empty file gives
    // an empty vector.
    return !in.bad();
}

bool writeIfChanged(const fs::path& path, const std::vector<uint8_t>& bytes, bool& written, std::string& error) {
    std::vector<uint8_t> present;
    written = false;
    if (readFile(path, present) && present == bytes) {
        return true;
    }
    std::error_code ec;
    // If the folders cannot be made, opening the stream fails and is reported as a write error
    // below.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    written = true;
    return true;
}

}  // namespace bake
