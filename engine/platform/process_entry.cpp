// The process entry of the game executable: offers the command line to the
// game, starts in the folder that holds the data root (beside the executable
// in a build's run folder, share/<program> when installed), installs the SDL
// platform and hands control to the game's onMain.
#include <filesystem>
#include <system_error>

#include "engine/platform/sdl_platform.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/exit_status.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/platform.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kResourcesFolder = "Resources";

// A run folder keeps Resources beside the executable; an installed program
// (prefix/bin/NAME) keeps it in prefix/share/NAME. Without either the
// executable's folder stands, and the engine reports the missing data there.
fs::path dataRootParent(const fs::path& executable) {
    std::error_code error;
    const fs::path folder = executable.parent_path();
    if (fs::is_directory(folder / kResourcesFolder, error)) {
        return folder;
    }
    const fs::path installed = folder.parent_path() / "share" / executable.filename();
    if (fs::is_directory(installed / kResourcesFolder, error)) {
        return installed;
    }
    return folder;
}

void startInDataFolder() {
    std::error_code error;
    const auto executable = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        fs::current_path(dataRootParent(executable), error);
    }
}

}  // namespace

int main(int argc, char** argv) {
    TAV::CommandLine commandLine{{argv + (argc > 0 ? 1 : 0), argv + argc}};
    TAV::callCallback(TAV::onCommandLine, &commandLine);
    if (commandLine.finished) {
        return commandLine.exitStatus;
    }
    startInDataFolder();
    TAV::platform::install(TAV::platform::createSdlPlatform());
    return TAV::shellExitStatus(TAV::callCallback(TAV::onMain));
}
