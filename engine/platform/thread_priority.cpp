// Thread priority over POSIX scheduling and Linux per-thread nice values.
#include "engine/runtime/thread_priority.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace TAV::platform {

namespace {

// RLIMIT_NICE stores the allowed nice floor as 20 - limit, limit at most 40.
constexpr int kNiceLimitBase = 20;
constexpr rlim_t kNiceLimitMaximum = 40;

bool setFifoPriority(int priority) {
    if (priority <= 0) {
        return false;
    }
    sched_param parameters{};
    parameters.sched_priority = priority;
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &parameters) == 0;
}

int realTimeLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_RTPRIO, &limit) != 0) {
        return 0;
    }
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, sched_get_priority_max(SCHED_FIFO)));
}

// On Linux, nice values belong to threads, addressed by their kernel id.
void lowerNiceToAllowedFloor() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NICE, &limit) != 0) {
        return;
    }
    const auto threadId = static_cast<id_t>(syscall(SYS_gettid));
    errno = 0;
    const int currentNice = getpriority(PRIO_PROCESS, threadId);
    if (errno != 0) {
        return;
    }
    const int allowedFloor = kNiceLimitBase - static_cast<int>(std::min(limit.rlim_cur, kNiceLimitMaximum));
    if (allowedFloor < currentNice) {
        setpriority(PRIO_PROCESS, threadId, allowedFloor);
    }
}

}  // namespace

void raiseCurrentThreadPriority() {
    // Each step is an attempt: refusal leaves the thread as it was, which is a
    // correct (if slower) way to run, so nothing is reported.
    if (setFifoPriority(sched_get_priority_max(SCHED_FIFO))) {
        return;
    }
    if (setFifoPriority(realTimeLimit())) {
        return;
    }
    lowerNiceToAllowedFloor();
}

}  // namespace TAV::platform
