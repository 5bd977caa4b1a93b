// Desktop services over XDG conventions and POSIX process calls.
#include "engine/runtime/desktop_services.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

// Passed to posix_spawnp so the opener inherits this process's environment.
extern char** environ;

namespace TAV::platform {

namespace {

constexpr const char* kShellOpener = "xdg-open";

// Only an absolute path counts; an unset or relative value is ignored. Trailing slashes are
// trimmed but a lone "/" is kept, so "/home/u//" becomes "/home/u".
std::optional<std::string> absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || value[0] != '/')
        return std::nullopt;
    std::string folder(value);
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

bool waitForSuccess(pid_t child) {
    int status = 0;
    pid_t waited = 0;
    // waitpid is retried when a signal interrupts it. Success needs a normal exit with status 0.
    do {
        waited = waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    return waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<std::string> userDataFolder() {
    if (auto dataHome = absoluteVariable("XDG_DATA_HOME"))
        return dataHome;
    if (auto home = absoluteVariable("HOME")) {
        // A HOME of "/" yields "/.local/share" rather than "//.local/share".
        const std::string base = *home == "/" ? "" : *home;
        return base + "/.local/share";
    }
    return std::nullopt;
}

bool openWithShell(const std::string& target) {
    // A target starting with '-' would reach the opener as an option, so it is refused along with
    // an empty one.
    if (target.empty() || target.front() == '-')
        return false;
    std::string program(kShellOpener);
    std::string argument(target);
    // posix_spawnp takes non-const char pointers, so both strings are copied into mutable buffers.
    // The array ends with the null that terminates argv.
    std::vector<char*> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, kShellOpener, nullptr, nullptr, arguments.data(), environ) != 0) {
        return false;
    }
    // Blocks until the opener exits, then reports whether it succeeded.
    return waitForSuccess(child);
}

}  // namespace TAV::platform
