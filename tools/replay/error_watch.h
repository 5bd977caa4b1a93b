// ErrorWatch: collects the engine errors a run reports, each as it comes
// through the onError hook while the game leaves that slot to us, and by
// watching lastError's write count in any case, so that a script can
// expect none.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/runtime/tc_callback.h"

namespace replay {

class ErrorWatch {
public:
    // Takes the onError slot if it is empty; what lastError holds now is old.
    ErrorWatch();
    ~ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    // Notes lastError when it was written since it was last seen.
    void poll();
    // The errors noted since the previous call, oldest first.
    std::vector<std::string> take();

private:
    static int errorReported(void* watch);

    std::mutex mutex_;  // errors may be reported from the loading worker
    uint64_t lastSeenWrite_ = 0;
    std::vector<std::string> fresh_;
    TAV::TC_CALLBACK* callback_ = nullptr;
};

}  // namespace replay
