// TC_LOADER: the work runs once on a worker thread and reports back.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "engine/resources/tc_loader.h"

namespace TAV::testing {
namespace {

constexpr int kWorkResult = 7;

class CountingLoader : public TC_LOADER {
public:
    explicit CountingLoader(WorkFunction work) : TC_LOADER(work) {}
    ~CountingLoader() override { waitForWork(); }
    void draw() override {}
    void update() override {}
    void wait() { waitForWork(); }

    std::atomic<TC_LOADER*> seen{nullptr};
};

int loadEverything(TC_LOADER* loader) {
    static_cast<CountingLoader*>(loader)->seen = loader;
    loader->setProgress(40);
    loader->setProgress(250);
    return kWorkResult;
}

TEST(LoaderTest, RunsTheWorkWithTheLoaderAndKeepsItsResult) {
    CountingLoader loader(&loadEverything);
    EXPECT_EQ(loader.progress(), 0);
    EXPECT_EQ(loader.workResult(), -1);
    ASSERT_EQ(loader.start(), 1);
    EXPECT_EQ(loader.start(), -1);  // once only
    loader.wait();
    EXPECT_TRUE(loader.workFinished());
    EXPECT_EQ(loader.workResult(), kWorkResult);
    EXPECT_EQ(loader.seen.load(), &loader);
    EXPECT_EQ(loader.progress(), TC_LOADER::kProgressDone);
}

TEST(LoaderTest, WithoutAWorkFunctionNothingStarts) {
    CountingLoader loader(nullptr);
    EXPECT_EQ(loader.start(), -1);
    EXPECT_FALSE(loader.workStarted());
    EXPECT_FALSE(loader.workFinished());
}

TEST(LoaderTest, ProgressIsClampedToPercent) {
    CountingLoader loader(nullptr);
    loader.setProgress(-5);
    EXPECT_EQ(loader.progress(), 0);
    loader.setProgress(55);
    EXPECT_EQ(loader.progress(), 55);
}

}  // namespace
}  // namespace TAV::testing

namespace TAV::testing {
namespace {

std::atomic<bool> releaseWork{false};

int workUntilReleased(TC_LOADER*) {
    while (!releaseWork.load()) {
        std::this_thread::yield();
    }
    return kWorkResult;
}

// Tools on virtual time wait while works run: the count must cover a work
// from its start until its function returned, and no longer.
TEST(LoaderTest, CountsWorksFromStartUntilTheyReturn) {
    releaseWork = false;
    const int before = TC_LOADER::worksRunning();
    CountingLoader loader(&workUntilReleased);
    EXPECT_EQ(TC_LOADER::worksRunning(), before) << "a loader that has not started runs nothing";
    ASSERT_EQ(loader.start(), 1);
    EXPECT_EQ(TC_LOADER::worksRunning(), before + 1);
    releaseWork = true;
    loader.wait();
    EXPECT_EQ(TC_LOADER::worksRunning(), before);
    EXPECT_EQ(loader.workResult(), kWorkResult);
}

}  // namespace
}  // namespace TAV::testing
