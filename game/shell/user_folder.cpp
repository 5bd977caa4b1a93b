// Building the per-user folder's path.
#include "game/shell/user_folder.h"

#include "engine/runtime/desktop_services.h"

namespace game {

std::string userFolderFor(const std::string& company, const std::string& product) {
    const auto dataFolder = TAV::platform::userDataFolder();
    if (!dataFolder) {
        return {};
    }
    // For example, data folder "D", company "C" and product "P" give "D/C/P/"; the result always
    // ends in a slash.
    return *dataFolder + "/" + company + "/" + product + "/";
}

}  // namespace game
