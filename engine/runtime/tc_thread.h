// TC_THREAD: the engine's threads over std::thread. A thread cannot be killed
// safely, so terminating one asks it to stop and joins it; its exit code then
// reads -113. TC_LOCK: a recursive lock with enter, try-enter and leave.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace TAV {

inline constexpr int kThreadTerminated = -113;
inline constexpr int kThreadExitUnknown = -1;

class TC_THREAD {
public:
    // The body gets a stop token to poll and returns the thread's exit code.
    using Body = std::function<int(std::stop_token)>;

    // Starts the body on a new thread at the highest priority the process is
    // allowed (falling back quietly when the system refuses).
    static TC_THREAD* start(Body body);

    // Asks the thread to stop, joins it, removes it from the process-wide list
    // and frees it. Returns true on success.
    static bool terminate(TC_THREAD* thread);

    // The body's result once it returned, -113 once terminated, else -1.
    int exitCode() const { return exitCode_.load(); }
    bool finished() const { return finished_.load(); }

    // Waits for the body to return (it is not asked to stop).
    void join();

    ~TC_THREAD();
    TC_THREAD(const TC_THREAD&) = delete;
    TC_THREAD& operator=(const TC_THREAD&) = delete;

private:
    TC_THREAD() = default;

    std::jthread thread_;
    std::atomic<int> exitCode_{kThreadExitUnknown};
    std::atomic<bool> finished_{false};
};

class TC_LOCK {
public:
    void enter() { mutex_.lock(); }
    bool tryEnter() { return mutex_.try_lock(); }
    void leave() { mutex_.unlock(); }

    // For std::lock_guard and friends.
    void lock() { enter(); }
    bool try_lock() { return tryEnter(); }
    void unlock() { leave(); }

private:
    std::recursive_mutex mutex_;
};

}  // namespace TAV
