// The once-only report of saves that fail.
#include "game/shell/save_failure_report.h"

#include "engine/runtime/hooks.h"

namespace game {

void SaveFailureReport::failed(const std::string& folder, const std::string& reason) {
    if (reported_) {
        return;
    }
    reported_ = true;
    const std::string where = folder.empty() ? std::string() : " in the folder \"" + folder + "\"";
    TAV::reportError("Shell: progress cannot be saved" + where + ": " + reason);
}

}  // namespace game
