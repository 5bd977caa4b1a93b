// A started engine on the headless platform, torn down after each test, with
// counters for the hooks a test registers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/platform/headless_platform.h"
#include "engine/runtime/hooks.h"
#include "engine/runtime/tc_game.h"
#include "engine/runtime/tc_game_service_one.h"

namespace TAV::testing {

struct HookCounts {
    int updates = 0;
    int draws = 0;
    float drawnGameTime = 0.0f;  // frameDelta summed over the draws
    int loopEnds = 0;
    int clearRunningAtUpdate = 0;       // clear tcGAME->running at this update (1-based)
    uint32_t clearRunningAtTicks = 0;   // clear it at the first update at or past this clock
    bool changeEveryDraw = false;       // each draw clears to a new colour
    bool moveMouseEveryUpdate = false;  // each update injects a pointer move
    int exposeAtUpdate = 0;             // this update injects an exposure (1-based)
};

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs start-up with the given onStart result.
    int startEngine();

    platform::HeadlessPlatform* platform_ = nullptr;
    HookCounts counts_;
};

}  // namespace TAV::testing
