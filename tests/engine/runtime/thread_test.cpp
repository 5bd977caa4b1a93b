// Engine threads: a finished body's result, termination by stop request, and
// the recursive lock.
#include <gtest/gtest.h>

#include <atomic>

#include "engine/runtime/tc_thread.h"

namespace TAV::testing {
namespace {

TEST(Thread, FinishedBodyReportsItsResult) {
    // The body receives a stop_token and returns an int, which becomes the thread's exit code.
    TC_THREAD* thread = TC_THREAD::start([](std::stop_token) { return 42; });
    // After join, finished() is true and exitCode() is the body's return value.
    thread->join();
    EXPECT_TRUE(thread->finished());
    EXPECT_EQ(thread->exitCode(), 42);
    // terminate also returns true for a thread that has already finished; it is the test's only
    // cleanup of the returned pointer.
    EXPECT_TRUE(TC_THREAD::terminate(thread));
}

TEST(Thread, TerminateStopsALoopingBody) {
    std::atomic<bool> started{false};
    TC_THREAD* thread = TC_THREAD::start([&started](std::stop_token stop) {
        started = true;
        while (!stop.stop_requested()) {
            std::this_thread::yield();
        }
        return 0;
    });
    // The loop waits until the body is running, so exitCode is read while the thread has not
    // finished.
    while (!started) {
        std::this_thread::yield();
    }
    EXPECT_EQ(thread->exitCode(), kThreadExitUnknown) << "still running";
    // terminate requests a stop, the body leaves its loop, and terminate returns true. With a null
    // pointer it returns false.
    EXPECT_TRUE(TC_THREAD::terminate(thread));
    EXPECT_FALSE(TC_THREAD::terminate(nullptr));
}

TEST(Lock, IsReentrantAndRefusesOtherThreadsWhileHeld) {
    TC_LOCK lock;
    lock.enter();
    // The lock counts entries: after enter and a successful tryEnter, the owner holds it twice.
    EXPECT_TRUE(lock.tryEnter()) << "the owner may enter again";
    bool otherGotIt = true;
    // tryEnter from another thread must fail straight away instead of blocking while the lock is
    // held.
    std::thread other([&] { otherGotIt = lock.tryEnter(); });
    other.join();
    EXPECT_FALSE(otherGotIt);
    lock.leave();
    // The two leave calls match the enter and the tryEnter, which releases the lock fully.
    lock.leave();
}

}  // namespace
}  // namespace TAV::testing
