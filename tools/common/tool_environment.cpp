// Environment variables and the executable's own folder.
#include "tools/common/tool_environment.h"

#include <cstdlib>
#include <system_error>

namespace tool {

bool environmentUnset(const char* variable) {
    const char* value = std::getenv(variable);
    return value == nullptr || *value == '\0';
}

std::filesystem::path programFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error) : program.parent_path();
}

}  // namespace tool
