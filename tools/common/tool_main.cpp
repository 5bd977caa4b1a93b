// Signal handling and the last line of defence against exceptions.
#include "tools/common/tool_main.h"

#include <csignal>
#include <cstdio>
#include <exception>

#include <unistd.h>

#include "tools/common/exit_status.h"

namespace tool {

namespace {

constexpr int kSignalStatusBase = 128;
constexpr char kStoppedMessage[] = "stopped by a signal\n";

// Only async-signal-safe calls: the tool ends here, whatever it was doing.
// Files written through a temporary and a rename (saves, archives) are never
// left half-written under their real name.
extern "C" void stopAtOnce(int signalNumber) {
    const ssize_t ignored = write(STDERR_FILENO, kStoppedMessage, sizeof(kStoppedMessage) - 1);
    (void)ignored;
    _exit(kSignalStatusBase + signalNumber);
}

// Installed before anything opens a window: the window layer keeps handlers
// it finds in place instead of putting its own.
void installStopHandlers() {
    struct sigaction action {};
    action.sa_handler = &stopAtOnce;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int runTool(const char* name, const std::function<int()>& body) {
    installStopHandlers();
    try {
        return body();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: stopped by an internal error: %s\n", name, failure.what());
    } catch (...) {
        std::fprintf(stderr, "%s: stopped by an internal error\n", name);
    }
    return kExitFailed;
}

}  // namespace tool
