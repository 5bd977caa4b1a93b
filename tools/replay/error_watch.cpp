// Collecting engine errors during a replay.
#include "tools/replay/error_watch.h"

#include <cstdio>

#include "engine/runtime/hooks.h"

namespace replay {

ErrorWatch::ErrorWatch() : lastSeenWrite_(TAV::lastError.writeCount()) {
    if (TAV::onError == nullptr) {
        callback_ = TAV::createCallback(&ErrorWatch::errorReported, "", this);
        TAV::onError = callback_;
    }
}

ErrorWatch::~ErrorWatch() {
    if (TAV::onError == callback_) {
        TAV::onError = nullptr;
    }
    delete callback_;
}

int ErrorWatch::errorReported(void* watch) {
    static_cast<ErrorWatch*>(watch)->poll();
    return 0;
}

// Called right after each report through the hook, a write is seen with
// its own text; between polls only the latest text of several is left.
void ErrorWatch::poll() {
    std::lock_guard lock(mutex_);
    const uint64_t write = TAV::lastError.writeCount();
    if (write == lastSeenWrite_) {
        return;
    }
    lastSeenWrite_ = write;
    const std::string text = TAV::lastError.str();
    if (text.empty()) {
        return;
    }
    fresh_.push_back(text);
    std::fprintf(stderr, "picture-cross-replay: engine error: %s\n", text.c_str());
}

std::vector<std::string> ErrorWatch::take() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> taken;
    taken.swap(fresh_);
    return taken;
}

}  // namespace replay
