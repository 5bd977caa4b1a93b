// Raising a thread's priority never lowers it and touches only that thread.
#include "engine/runtime/thread_priority.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace TAV::testing {
namespace {

// The scheduling policy and nice value of one thread, for comparison before and after.
struct Scheduling {
    int policy = SCHED_OTHER;
    int nice = 0;
};

// The nice value is read for the calling thread's kernel id, because on Linux getpriority with
// PRIO_PROCESS and a thread id reads that one thread.
Scheduling currentScheduling() {
    Scheduling scheduling;
    sched_param parameters{};
    pthread_getschedparam(pthread_self(), &scheduling.policy, &parameters);
    scheduling.nice = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
    return scheduling;
}

// The raise runs on a worker so the main thread can serve as the control. It passes if the worker
// moved to SCHED_FIFO or its nice value did not rise (a lower nice means a higher priority), and
// the main thread's policy and nice have to stay unchanged.
TEST(ThreadPriority, RaisesOrKeepsTheCallingThreadOnly) {
    const Scheduling mainBefore = currentScheduling();
    Scheduling before;
    Scheduling after;
    std::thread worker([&] {
        before = currentScheduling();
        platform::raiseCurrentThreadPriority();
        after = currentScheduling();
    });
    worker.join();
    const bool realTime = after.policy == SCHED_FIFO;
    EXPECT_TRUE(realTime || after.nice <= before.nice);
    const Scheduling mainAfter = currentScheduling();
    EXPECT_EQ(mainAfter.policy, mainBefore.policy);
    EXPECT_EQ(mainAfter.nice, mainBefore.nice);
}

}  // namespace
}  // namespace TAV::testing
