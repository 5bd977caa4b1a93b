// TC_LOADER: starting the work on a worker thread and waiting for it.
#include "engine/resources/tc_loader.h"

#include <algorithm>

#include "engine/runtime/tc_thread.h"

namespace TAV {

TC_LOADER::~TC_LOADER() {
    waitForWork();
    delete worker_;
}

int TC_LOADER::start() {
    if (work_ == nullptr || worker_ != nullptr) {
        return -1;
    }
    worker_ = TC_THREAD::start([this](std::stop_token) { return work_(this); });
    return 1;
}

void TC_LOADER::setProgress(int percent) { progress_.store(std::clamp(percent, 0, kProgressDone)); }

bool TC_LOADER::workFinished() const { return worker_ != nullptr && worker_->finished(); }

int TC_LOADER::workResult() const { return worker_ != nullptr ? worker_->exitCode() : kThreadExitUnknown; }

void TC_LOADER::waitForWork() {
    if (worker_ != nullptr) {
        worker_->join();
    }
}

}  // namespace TAV
