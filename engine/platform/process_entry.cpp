// The process entry of the game executable: starts from the executable's own
// folder (so its Resources/ is the data root), installs the SDL platform and
// hands control to the game's onMain.
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/runtime/platform.h"
#include "engine/platform/sdl_platform.h"
#include "engine/runtime/exit_status.h"
#include "engine/runtime/hooks.h"

namespace {

void startInExecutableFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        std::filesystem::current_path(executable.parent_path(), error);
    }
}

}  // namespace

int main() {
    startInExecutableFolder();
    TAV::platform::install(TAV::platform::createSdlPlatform());
    return TAV::shellExitStatus(TAV::callCallback(TAV::onMain));
}
