// Collecting engine errors during a replay.
#include "tools/replay/error_watch.h"

#include <cstdio>

#include "engine/runtime/hooks.h"

namespace replay {

ErrorWatch::ErrorWatch() : lastSeen_(TAV::lastError) {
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
    static_cast<ErrorWatch*>(watch)->note(true);
    return 0;
}

void ErrorWatch::poll() {
    note(false);
}

// A report through the hook counts even when it repeats the previous text.
void ErrorWatch::note(bool reported) {
    std::lock_guard lock(mutex_);
    if (!reported && TAV::lastError == lastSeen_) {
        return;
    }
    lastSeen_ = TAV::lastError;
    fresh_.push_back(lastSeen_);
    std::fprintf(stderr, "picture-cross-replay: engine error: %s\n", lastSeen_.c_str());
}

std::vector<std::string> ErrorWatch::take() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> taken;
    taken.swap(fresh_);
    return taken;
}

}  // namespace replay
