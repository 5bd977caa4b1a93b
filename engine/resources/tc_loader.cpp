// TC_LOADER: starting the work on a worker thread and waiting for it.
#include "engine/resources/tc_loader.h"

#include <algorithm>
#include <memory>

#include "engine/runtime/tc_thread.h"

namespace TAV {

namespace {

std::atomic<int> runningWorks{0};

// Counts a work from before its thread exists until its function returned.
class RunningWork {
public:
    RunningWork() { runningWorks.fetch_add(1); }
    ~RunningWork() { runningWorks.fetch_sub(1); }
    RunningWork(const RunningWork&) = delete;
    RunningWork& operator=(const RunningWork&) = delete;
};

}  // namespace

TC_LOADER::~TC_LOADER() {
    waitForWork();
    delete worker_;
}

int TC_LOADER::start() {
    if (work_ == nullptr || worker_ != nullptr) {
        return -1;
    }
    auto running = std::make_shared<RunningWork>();
    worker_ = TC_THREAD::start([this, running](std::stop_token) mutable {
        const int result = work_(this);
        running.reset();
        return result;
    });
    return 1;
}

void TC_LOADER::setProgress(int percent) {
    progress_.store(std::clamp(percent, 0, kProgressDone));
}

bool TC_LOADER::workFinished() const {
    return worker_ != nullptr && worker_->finished();
}

int TC_LOADER::worksRunning() {
    return runningWorks.load();
}

int TC_LOADER::workResult() const {
    return worker_ != nullptr ? worker_->exitCode() : kThreadExitUnknown;
}

void TC_LOADER::waitForWork() {
    if (worker_ != nullptr) {
        worker_->join();
    }
}

}  // namespace TAV
