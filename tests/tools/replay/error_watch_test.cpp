// The replay's error watch: what counts as a new engine error, whether the
// game leaves the onError slot free or not.
#include "tools/replay/error_watch.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/hooks.h"

namespace replay::testing {
namespace {

using Texts = std::vector<std::string>;

// A game hook that does nothing, so a test can fill the onError slot with something other than the
// watch.
int ignoreError(void*) {
    return 0;
}

// An error reported before the watch exists is not counted. Both identical reports after it are
// kept, in order, and so is one from another thread once poll runs.
TEST(ErrorWatch, EveryReportCountsEvenARepeatButOlderTextsDoNot) {
    TAV::reportError("Level: an old complaint");
    ErrorWatch watch;
    EXPECT_EQ(watch.take(), Texts{}) << "what lastError held before the run is not new";
    TAV::reportError("Level: the file \"a.xml\" has no settings");
    TAV::reportError("Level: the file \"a.xml\" has no settings");
    // The worker is joined before poll, so its report is already recorded when the watch looks.
    std::thread worker([] { TAV::reportError("Sound: \"x.ogg\" cannot be decoded"); });
    worker.join();
    watch.poll();
    EXPECT_EQ(watch.take(), (Texts{"Level: the file \"a.xml\" has no settings",
                                   "Level: the file \"a.xml\" has no settings", "Sound: \"x.ogg\" cannot be decoded"}));
    EXPECT_EQ(watch.take(), Texts{}) << "taken errors are not taken again";
}

// The game owns onError here, so the watch must leave it in place and still catch reports. Two
// reports with polls between them, plus an extra poll, must give exactly two entries: an empty
// poll adds nothing.
TEST(ErrorWatch, WithTheHookTakenByTheGameWritesAreStillSeen) {
    TAV::TC_CALLBACK* gameHook = TAV::createCallback(&ignoreError);
    TAV::onError = gameHook;
    {
        ErrorWatch watch;
        EXPECT_EQ(TAV::onError, gameHook) << "the game's hook must stay in place";
        TAV::reportError("Render: a texture is missing");
        watch.poll();
        TAV::reportError("Render: a texture is missing");
        watch.poll();
        watch.poll();
        EXPECT_EQ(watch.take(), (Texts{"Render: a texture is missing", "Render: a texture is missing"}));
    }
    EXPECT_EQ(TAV::onError, gameHook) << "the watch leaves a hook it did not install";
    // The slot is cleared before the delete so that no later report reaches the freed callback.
    TAV::onError = nullptr;
    delete gameHook;
}

// With the slot free, the watch installs its own hook and must clear the slot again when
// destroyed.
TEST(ErrorWatch, GivesTheHookSlotBackWhenItEnds) {
    {
        ErrorWatch watch;
        EXPECT_NE(TAV::onError, nullptr);
    }
    EXPECT_EQ(TAV::onError, nullptr);
    TAV::reportError("Game: after the run");  // must not reach a destroyed watch
}

}  // namespace
}  // namespace replay::testing
