// Signal handlers of picture-cross-replay.
#include "tools/replay/interruption.h"

#include <csignal>
#include <initializer_list>

namespace replay {

namespace {

volatile std::sig_atomic_t requested = 0;

void onSignal(int signal) {
    if (requested != 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    requested = 1;
}

}  // namespace

void installInterruptionHandlers() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, &onSignal);
    }
}

bool interruptionRequested() {
    return requested != 0;
}

}  // namespace replay
