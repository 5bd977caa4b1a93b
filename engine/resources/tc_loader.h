// TC_LOADER: the base of the loading screen. Its work function runs once on
// an engine worker thread while the main thread keeps drawing the derived
// screen; the two share only the progress and the work's result.
#pragma once

#include <atomic>

namespace TAV {

class TC_THREAD;

class TC_LOADER {
public:
    // Runs on the worker thread; raises the progress and returns the exit code.
    using WorkFunction = int (*)(TC_LOADER* loader);

    static constexpr int kProgressDone = 100;

    explicit TC_LOADER(WorkFunction work) : work_(work) {}
    // Waits for the work to return: it may still be using this loader.
    virtual ~TC_LOADER();
    TC_LOADER(const TC_LOADER&) = delete;
    TC_LOADER& operator=(const TC_LOADER&) = delete;

    // Starts the work function on a worker thread: 1, or -1 without a work
    // function or when already started.
    virtual int start();
    virtual void draw() = 0;
    virtual void update() = 0;

    // Percent 0..100; values outside are clamped.
    int progress() const { return progress_.load(); }
    void setProgress(int percent);

    bool workStarted() const { return worker_ != nullptr; }
    bool workFinished() const;
    // The work function's result once it returned, else -1.
    int workResult() const;

    // Works started by any loader that have not returned yet. A tool that
    // drives frames on virtual time waits for them, so that the frame in
    // which loading ends does not depend on the speed of the machine.
    static int worksRunning();

protected:
    // Derived loaders whose members the work uses call this first in their
    // destructor, before those members go.
    void waitForWork();

private:
    std::atomic<int> progress_{0};
    WorkFunction work_;
    TC_THREAD* worker_ = nullptr;
};

}  // namespace TAV
