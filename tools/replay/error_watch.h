// ErrorWatch: collects the engine errors a run reports, through the onError
// hook while the game leaves that slot to us and by watching lastError
// otherwise, so that a script can expect none.
#pragma once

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

    // Notes lastError when it changed since it was last seen (main thread).
    void poll();
    // The errors noted since the previous call, oldest first.
    std::vector<std::string> take();

private:
    static int errorReported(void* watch);
    void note(bool reported);

    std::mutex mutex_;  // errors may be reported from the loading worker
    std::string lastSeen_;
    std::vector<std::string> fresh_;
    TAV::TC_CALLBACK* callback_ = nullptr;
};

}  // namespace replay
