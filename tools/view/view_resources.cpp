// The display environment, the Resources folder and its repositories for
// picture-cross-view.
#include "tools/view/view_resources.h"

#include <cstdlib>
#include <random>
#include <system_error>

#include "engine/runtime/tc_file_system.h"
#include "tools/common/tool_environment.h"

namespace view {

namespace fs = std::filesystem;

namespace {

constexpr const char* kResourcesFolder = "Resources";

}  // namespace

// Switches SDL to its offscreen driver only when no X11 display, no Wayland display and no
// explicit driver are set, so a driver the user chose is kept.
void prepareDisplayEnvironment() {
    if (tool::environmentUnset("DISPLAY") && tool::environmentUnset("WAYLAND_DISPLAY") &&
        tool::environmentUnset("SDL_VIDEODRIVER")) {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    // An existing runtime folder is left alone; otherwise the system temporary folder is used.
    if (tool::environmentUnset("XDG_RUNTIME_DIR")) {
        ::setenv("XDG_RUNTIME_DIR", fs::temp_directory_path().c_str(), 1);
    }
}

ResourceRoot::~ResourceRoot() {
    // Only a temporary start made by open is removed. Errors go into `error` and are ignored, so a
    // failed removal does not throw from the destructor.
    if (!temporaryStart_.empty()) {
        std::error_code error;
        fs::remove_all(temporaryStart_, error);
    }
}

std::string ResourceRoot::open(const std::string& resources) {
    const fs::path folder = resources.empty() ? tool::dataFolder() / kResourcesFolder : fs::absolute(resources);
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        return "no resources folder " + folder.string();
    }
    // The file system starts at the parent, which holds a folder named Resources. For another
    // name, such as /x/assets, a folder like <temp>/pc_view_N gets a link named Resources pointing
    // to it.
    fs::path start = folder.parent_path();
    if (folder.filename() != kResourcesFolder) {
        std::random_device seed;
        // temporaryStart_ is set before the link is made, so the destructor removes the folder
        // even when linking fails.
        temporaryStart_ = fs::temp_directory_path() / ("pc_view_" + std::to_string(seed()));
        fs::create_directories(temporaryStart_, error);
        fs::create_directory_symlink(folder, temporaryStart_ / kResourcesFolder, error);
        if (error) {
            return "cannot reach " + folder.string() + ": " + error.message();
        }
        start = temporaryStart_;
    }
    TAV::TC_FILE_SYSTEM::createAt(start.string());
    return {};
}

int loadEveryRepository(TAV::TC_REPOSITORY& repository, const std::string& password) {
    // The main repository counts as 1 when it loads.
    int loaded = repository.loadRepository("") == 1 ? 1 : 0;
    const TAV::TC_FILE_SYSTEM* fileSystem = TAV::TC_FILE_SYSTEM::instance();
    const fs::path root = fileSystem->resourcesDir();
    std::error_code error;
    // Links inside are not descended: one to "/" or to a parent would walk the
    // whole disk or loop; the repository refuses the ones that leave anyway.
    for (fs::recursive_directory_iterator entry(root, fs::directory_options::none, error), end; !error && entry != end;
         entry.increment(error)) {
        // Repository names are relative to the resources folder and use forward slashes.
        const std::string relative = fs::relative(entry->path(), root, error).generic_string();
        // A regular file counts as an archive by its zip signature, not by its extension, and only
        // archives receive the password.
        const bool archive =
            entry->is_regular_file(error) && fileSystem->archiveSignature(entry->path().string()) == TAV::kZipSignature;
        if (entry->is_directory(error) || archive) {
            // Each loaded repository adds 1, because the bool converts to 0 or 1.
            loaded += repository.loadRepository(relative.c_str(), archive ? password.c_str() : nullptr) == 1;
        }
    }
    return loaded;
}

}  // namespace view
