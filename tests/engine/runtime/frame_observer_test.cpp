// The frame observer: where in the update and draw steps it runs, and that
// input it injects reaches the game's hooks in the same step.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/runtime/frame_observer.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/key_codes.h"
#include "tests/engine/runtime/engine_fixture.h"

namespace TAV::testing {
namespace {

constexpr int kKeyA = letterKey('A');

// Notes, at each call, how many updates, draws and key-downs the game had seen.
class RecordingObserver : public TIFrameObserver {
public:
    // The observer holds references to the fixture's counters and platform. The fixture owns it
    // and detaches it in TearDown, before those are torn down.
    RecordingObserver(const HookCounts& counts, platform::HeadlessPlatform& platform)
        : counts_(counts), platform_(platform) {}

    void beforeUpdate() override {
        updatesSeenBefore.push_back(counts_.updates);
        // The size is at least 1 after the push, so the default of 0 never injects. With 3, the
        // key is injected on the third call, when two updates have run.
        if (injectKeyAtCall == static_cast<int>(updatesSeenBefore.size())) {
            platform_.injectKeyDown(kKeyA);
        }
    }
    void afterDraw() override { drawsSeenAfter.push_back(counts_.draws); }

    std::vector<int> updatesSeenBefore;
    std::vector<int> drawsSeenAfter;
    int injectKeyAtCall = 0;

private:
    const HookCounts& counts_;
    platform::HeadlessPlatform& platform_;
};

// The key callback is a plain function, so it reaches the test's state through these globals.
// SetUp resets keyDowns and points countsForKeys at the fixture's counts.
int keyDowns = 0;
int updatesAtKeyDown = 0;
const HookCounts* countsForKeys = nullptr;

int countKeyDown(void*) {
    keyDowns += 1;
    updatesAtKeyDown = countsForKeys->updates;
    return 1;
}

class FrameObserverTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_EQ(startEngine(), 1);
        tcGAME->running = true;
        // Both rates are limited, so some frame steps are paced away. This is what lets the tests
        // below show that such steps do not reach the observer.
        tcGAME->updateRateLimit = 60;
        tcGAME->drawRateLimit = 60;
        keyDowns = 0;
        countsForKeys = &counts_;
        onKeyDown = createCallback(&countKeyDown);
        observer_ = std::make_unique<RecordingObserver>(counts_, *platform_);
        setFrameObserver(observer_.get());
    }
    void TearDown() override {
        // The observer is detached and the key callback freed before the base teardown. The
        // pointer is cleared so the hook does not keep a freed callback.
        setFrameObserver(nullptr);
        delete onKeyDown;
        onKeyDown = nullptr;
        EngineFixture::TearDown();
    }

    // The loop ends only because the frame steps themselves move the virtual clock forward.
    void runUntilTicks(uint32_t milliseconds) {
        while (platform_->ticks() < milliseconds) {
            callCallback(onFrameStep);
        }
    }

    std::unique_ptr<RecordingObserver> observer_;
};

TEST_F(FrameObserverTest, RunsBeforeEveryUpdateAndAfterEveryDrawThatHappens) {
    runUntilTicks(500);
    ASSERT_GT(counts_.updates, 20);
    ASSERT_EQ(observer_->updatesSeenBefore.size(), static_cast<size_t>(counts_.updates))
        << "paced-away update steps must not reach the observer";
    for (size_t call = 0; call < observer_->updatesSeenBefore.size(); ++call) {
        // Value i at call i means each call came just before update i+1; one call per update shows
        // no update went unobserved.
        EXPECT_EQ(observer_->updatesSeenBefore[call], static_cast<int>(call)) << "call " << call;
    }
    ASSERT_EQ(observer_->drawsSeenAfter.size(), static_cast<size_t>(counts_.draws))
        << "skipped draws must not reach the observer";
    for (size_t call = 0; call < observer_->drawsSeenAfter.size(); ++call) {
        // Value i+1 at call i means each call came right after draw i+1 had been counted.
        EXPECT_EQ(observer_->drawsSeenAfter[call], static_cast<int>(call) + 1) << "call " << call;
    }
}

TEST_F(FrameObserverTest, InputInjectedBeforeAnUpdateIsPumpedInThatStep) {
    observer_->injectKeyAtCall = 3;
    runUntilTicks(200);
    EXPECT_EQ(keyDowns, 1);
    // The key injected before the third update is delivered after that update has run, so the
    // callback sees 3 updates.
    EXPECT_EQ(updatesAtKeyDown, 3) << "the key must arrive after the third onUpdate, before the fourth";
}

TEST_F(FrameObserverTest, RemovedObserverIsNoLongerCalled) {
    runUntilTicks(100);
    const size_t calls = observer_->updatesSeenBefore.size();
    setFrameObserver(nullptr);
    runUntilTicks(300);
    // After removal the number of observer calls stays the same while updates keep rising.
    EXPECT_EQ(observer_->updatesSeenBefore.size(), calls);
    EXPECT_GT(counts_.updates, static_cast<int>(calls));
}

}  // namespace
}  // namespace TAV::testing
