// Engine threads: a process-wide list, stop-and-join termination.
#include "engine/runtime/tc_thread.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/thread_priority.h"

namespace TAV {

namespace {

// Function-local statics: the list and its lock exist from first use, whatever the order of static
// initialisation.
std::mutex& listMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<TC_THREAD*>& liveThreads() {
    static std::vector<TC_THREAD*> threads;
    return threads;
}

// Removes every entry for the pointer; an unlisted pointer is a no-op, so terminate and the
// destructor may both call it.
void forget(TC_THREAD* thread) {
    std::lock_guard guard(listMutex());
    auto& threads = liveThreads();
    threads.erase(std::remove(threads.begin(), threads.end(), thread), threads.end());
}

}  // namespace

TC_THREAD* TC_THREAD::start(Body body) {
    auto* thread = new TC_THREAD;
    {
        std::lock_guard guard(listMutex());
        // Listed before the thread runs, so it stays listed for the whole life of the body.
        liveThreads().push_back(thread);
    }
    thread->thread_ = std::jthread([thread, body = std::move(body)](std::stop_token stop) {
        platform::raiseCurrentThreadPriority();
        const int result = body(stop);
        thread->exitCode_.store(result);
        thread->finished_.store(true);
    });
    return thread;
}

bool TC_THREAD::terminate(TC_THREAD* thread) {
    if (thread == nullptr) {
        return false;
    }
    thread->thread_.request_stop();
    thread->join();
    // Replaces any code the body returned, so a terminated thread reads -113 even when its body
    // finished on its own.
    thread->exitCode_.store(kThreadTerminated);
    forget(thread);
    delete thread;
    return true;
}

void TC_THREAD::join() {
    // Skipped when called on the thread itself, where joining would throw instead of waiting.
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) {
        thread_.join();
    }
}

TC_THREAD::~TC_THREAD() {
    forget(this);
}

}  // namespace TAV
