// The headless engine fixture.
#include "tests/engine/runtime/engine_fixture.h"

#include <cstdlib>

#include "engine/render/tc_render.h"
#include "engine/runtime/platform.h"

namespace TAV::testing {

namespace {

// Points at the running fixture's counts_ from SetUp until TearDown clears it, because the hooks
// below are plain functions that ignore their void* argument and can reach the counters only
// through this pointer.
HookCounts* activeCounts = nullptr;

// Counts the update and then ends the loop when either trigger fires. With clearRunningAtUpdate 3,
// the third call matches and clears running. A zero clearRunningAtTicks turns the clock check off,
// and a zero update target never matches because updates is at least 1 here.
int countUpdate(void*) {
    activeCounts->updates += 1;
    const bool clockIsUp =
        activeCounts->clearRunningAtTicks != 0 && platform::current().ticks() >= activeCounts->clearRunningAtTicks;
    if (activeCounts->updates == activeCounts->clearRunningAtUpdate || clockIsUp) {
        tcGAME->running = false;
    }
    // SetUp installs a HeadlessPlatform, so this downcast matches the real type for the whole
    // test.
    auto& headless = static_cast<platform::HeadlessPlatform&>(platform::current());
    if (activeCounts->moveMouseEveryUpdate) {
        headless.injectMouseMove({activeCounts->updates % 100, 0});
    }
    if (activeCounts->updates == activeCounts->exposeAtUpdate) {
        headless.injectExpose();
    }
    return 1;
}

int countDraw(void*) {
    activeCounts->draws += 1;
    activeCounts->drawnGameTime += frameDelta;
    if (activeCounts->changeEveryDraw) {
        // Alpha is held at 0xFF and the low bits carry the draw count, so the fifth draw clears to
        // 0xFF000005 and each draw differs from the one before.
        tcRENDER->setClearColor(TS_COLOR{0xFF000000u | static_cast<uint32_t>(activeCounts->draws)});
    }
    return 1;
}

int countLoopEnd(void*) {
    activeCounts->loopEnds += 1;
    return 1;
}

int startSucceeds(void*) {
    return 1;
}

// The old hook is deleted first, so repeated SetUp and TearDown calls never keep two callbacks for
// one slot.
void replaceHook(TC_CALLBACK*& hook, CallbackFunction function) {
    delete hook;
    hook = function != nullptr ? createCallback(function) : nullptr;
}

}  // namespace

void EngineFixture::SetUp() {
    // No sound card is needed: OpenAL Soft's null backend stands in.
    setenv("ALSOFT_DRIVERS", "null", 0);
    // platform_ keeps a raw pointer for the tests, while install takes the ownership away from the
    // unique_ptr.
    auto headless = std::make_unique<platform::HeadlessPlatform>();
    platform_ = headless.get();
    platform::install(std::move(headless));
    activeCounts = &counts_;
    tcGAME = TC_GAME::fGetGame();
    tcGAME->reset();
    replaceHook(onStart, &startSucceeds);
    replaceHook(onUpdate, &countUpdate);
    replaceHook(onDraw, &countDraw);
    replaceHook(onLoopEnd, &countLoopEnd);
}

void EngineFixture::TearDown() {
    fShutdown();
    for (TC_CALLBACK** hook : {&onStart, &onUpdate, &onDraw, &onLoopEnd}) {
        replaceHook(*hook, nullptr);
    }
    activeCounts = nullptr;
}

int EngineFixture::startEngine() {
    return TC_GAME_SERVICE_ONE::start("Test");
}

}  // namespace TAV::testing
