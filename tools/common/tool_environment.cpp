// Environment variables, the executable's own folder and the data beside it.
#include "tools/common/tool_environment.h"

#include <cstdlib>
#include <system_error>

namespace tool {

// A variable set to the empty string counts as unset, the same as one that is missing.
bool environmentUnset(const char* variable) {
    const char* value = std::getenv(variable);
    return value == nullptr || *value == '\0';
}

std::filesystem::path programFolder() {
    std::error_code error;
    // On Linux /proc/self/exe is a link to the running executable; passing an error_code makes a
    // failure set `error` instead of throwing.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // The same error_code is reused for current_path, which returns an empty path if it fails too.
    return error ? std::filesystem::current_path(error) : program.parent_path();
}

std::filesystem::path dataFolder() {
    const std::filesystem::path folder = programFolder();
    const std::filesystem::path installed = folder.parent_path() / "share" / "picture-cross";
    std::error_code error;
    // The program's own folder wins whenever it holds Resources. The installed share folder is
    // taken only when the own folder lacks Resources and the share folder has it; with neither,
    // the own folder is returned.
    if (!std::filesystem::is_directory(folder / "Resources", error) &&
        std::filesystem::is_directory(installed / "Resources", error)) {
        return installed;
    }
    return folder;
}

}  // namespace tool
