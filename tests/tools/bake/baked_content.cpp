// Reading the baked tree, archives included, for the content tests.
#include "tests/tools/bake/baked_content.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "bake_locations.h"
#include "engine/runtime/zip_archive.h"

namespace game::testing {

namespace fs = std::filesystem;

namespace {

// Gathers the baked Resources tree into memory for the content tests and opens its repositories in
// the game's start-up order. bakedFiles walks the tree and, for each path listed by
// archiveRepositories, stores the archive's entries instead of the archive file, read through
// TAV::ZipArchive with kArchivePassword. bakedDescriptions narrows that map to ".xml" files as
// text. loadRepositoriesLikeTheGame needs the file system to be created first, as the test
// fixtures do, and takes the list of further repositories from the archived resource list held in
// memory.
bool isArchive(const std::string& relative) {
    for (const std::string& archive : archiveRepositories()) {
        if (relative == archive)
            return true;
    }
    return false;
}

// Each entry is keyed as the archive's relative path, a slash and the entry name, e.g.
// "data/share/image/gui" and "a.png" give "data/share/image/gui/a.png". An archive that fails to
// open or to list its entries adds nothing and fails no test here.
void addArchiveEntries(const fs::path& file, const std::string& relative,
                       std::map<std::string, std::vector<uint8_t>>& files) {
    TAV::ZipArchive archive;
    std::vector<std::string> names;
    if (archive.open(file.string()) != TAV::kZipOk || archive.entryNames(names) != TAV::kZipOk)
        return;
    for (const std::string& name : names) {
        std::vector<uint8_t> bytes;
        archive.readEntry(name, kArchivePassword, bytes);
        files[relative + "/" + name] = std::move(bytes);
    }
}

}  // namespace

const std::vector<std::string>& archiveRepositories() {
    // These are relative paths with forward slashes, the same form as the generic_string keys that
    // bakedFiles compares against them.
    static const std::vector<std::string> archives{"data/share/main/other", "data/share/image/gui"};
    return archives;
}

fs::path bakedResources() {
    return kBakedResources;
}

std::map<std::string, std::vector<uint8_t>> bakedFiles(const fs::path& resources) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(resources)) {
        if (!entry.is_regular_file())
            continue;
        // generic_string gives forward slashes on every platform, so a key such as
        // "data/share/main/other" matches the archive list exactly.
        const std::string relative = entry.path().lexically_relative(resources).generic_string();
        if (isArchive(relative)) {
            addArchiveEntries(entry.path(), relative, files);
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            // The whole file is read as raw bytes; binary mode leaves line endings as they are.
            files[relative].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

std::map<std::string, std::string> bakedDescriptions() {
    std::map<std::string, std::string> descriptions;
    // Each call reads the complete tree again, archives included.
    for (const auto& [path, bytes] : bakedFiles(bakedResources())) {
        if (path.ends_with(".xml"))
            descriptions[path].assign(bytes.begin(), bytes.end());
    }
    return descriptions;
}

void loadRepositoriesLikeTheGame(TAV::TC_REPOSITORY& repository) {
    repository.loadRepository("");
    repository.loadRepository("data");
    for (const std::string& archive : archiveRepositories()) {
        // Each archive load must report 1. An ASSERT inside this void helper returns only from the
        // helper, so the calling test goes on unless it checks for a fatal failure.
        ASSERT_EQ(repository.loadRepository(archive.c_str(), kArchivePassword), 1) << archive;
    }
    pugi::xml_document list;
    // The resource list is parsed from the in-memory copy of the archived file, not through the
    // repository. Each child element's "value" attribute names one more repository to load, in
    // document order.
    ASSERT_TRUE(list.load_string(bakedDescriptions().at("data/share/main/other/resource_list.xml").c_str()));
    for (pugi::xml_node item : list.document_element().children()) {
        ASSERT_EQ(repository.loadRepository(item.attribute("value").value()), 1) << item.attribute("value").value();
    }
    ASSERT_EQ(repository.loadRepository("data/en"), 1);
}

}  // namespace game::testing
