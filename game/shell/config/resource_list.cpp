// Adding and removing the repositories of "resource_list.xml".
#include "game/shell/config/resource_list.h"

#include "engine/resources/tc_repository.h"
#include "engine/resources/xml_values.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_file_system.h"
#include "engine/resources/repository_document.h"

namespace game {

namespace {

// What loadRepository answers for a source that is missing or empty.
constexpr int kRepositoryLoadFailed = -1;

bool pathExists(const std::string& relativePath) {
    const TAV::TC_FILE_SYSTEM* files = TAV::TC_FILE_SYSTEM::instance();
    // Relative to the resources folder; any kind other than Missing counts as present.
    return files->pathKind(files->resourcesDir() + "/" + relativePath) != TAV::PathKind::Missing;
}

}  // namespace

void ResourceList::loadEntries(std::string_view resourceName, const std::string& password, bool& found) {
    const TAV::RepositoryDocument document(resourceName);
    // found records only whether the list document loaded. Non-element nodes and entries without
    // "value" are skipped.
    found = document.loaded();
    for (pugi::xml_node entry : document.root().children()) {
        const pugi::xml_attribute value = entry.attribute("value");
        if (entry.type() != pugi::node_element || !value) {
            continue;
        }
        const std::string path(TAV::readText(value));
        // Only repositories that loaded are remembered, so remove unloads just those.
        if (TAV::tcREPOSITORY->loadRepository(path.c_str(), password.c_str()) != kRepositoryLoadFailed) {
            loaded_.push_back(path);
        }
    }
}

int ResourceList::read(std::string_view resourceName, const std::string& language, const std::string& password) {
    // Clears an earlier read first, so that reading again does not stack repositories.
    remove();
    if (TAV::tcREPOSITORY == nullptr) {
        // Returns -1 without a report; the earlier lists have already been forgotten by remove.
        return -1;
    }
    bool found = false;
    loadEntries(resourceName, password, found);
    if (!found) {
        TAV::reportError("Configuration: cannot load the resource list \"" + std::string(resourceName) + "\"");
        return -1;
    }
    const std::string languageFolder = "data/" + language;
    // Checked after the entries have loaded. On failure they stay in loaded_ until the next
    // remove.
    if (!pathExists(languageFolder)) {
        TAV::reportError("Configuration: no language folder \"" + languageFolder + "\"");
        return -1;
    }
    // The load result is not checked, but the folder is remembered, so remove unloads it.
    TAV::tcREPOSITORY->loadRepository(languageFolder.c_str(), password.c_str());
    languageFolder_ = languageFolder;
    return 1;
}

void ResourceList::remove() {
    if (TAV::tcREPOSITORY != nullptr) {
        for (const std::string& path : loaded_) {
            TAV::tcREPOSITORY->unloadRepository(path.c_str());
        }
        if (!languageFolder_.empty()) {
            TAV::tcREPOSITORY->unloadRepository(languageFolder_.c_str());
        }
    }
    // Cleared even without a repository, so nothing stale is unloaded later.
    loaded_.clear();
    languageFolder_.clear();
}

}  // namespace game
