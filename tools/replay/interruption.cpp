// Signal handlers of picture-cross-replay.
#include "tools/replay/interruption.h"

#include <csignal>
#include <ctime>
#include <initializer_list>

namespace replay {

namespace {

// `timeout` and a terminal may deliver one request twice (to the process and
// to its group): a repeat this soon after the first is the same request.
constexpr long kRepeatGraceNanoseconds = 500'000'000;

volatile std::sig_atomic_t requested = 0;
timespec firstRequest{};

long nanosecondsSince(const timespec& start) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start.tv_sec) * 1'000'000'000L + (now.tv_nsec - start.tv_nsec);
}

// Only async-signal-safe calls (clock_gettime, signal, raise).
void onSignal(int signal) {
    if (requested == 0) {
        clock_gettime(CLOCK_MONOTONIC, &firstRequest);
        requested = 1;
        return;
    }
    if (nanosecondsSince(firstRequest) < kRepeatGraceNanoseconds) {
        return;
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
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
