// Building the per-user folder's path.
#include "game/shell/config/user_folder.h"

#include "engine/runtime/desktop_services.h"

namespace game {

namespace {

// "game.xml" names one folder level each: a slash or a dot name would move
// the saves and the log out of the application-data folder.
bool isOneFolderName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

std::string userFolderFor(const std::string& company, const std::string& product) {
    const auto dataFolder = TAV::platform::userDataFolder();
    if (!dataFolder || !isOneFolderName(company) || !isOneFolderName(product)) {
        return {};
    }
    return *dataFolder + "/" + company + "/" + product + "/";
}

}  // namespace game
