// A user folder that cannot be written is told once, with the folder and the
// reason; a save that works makes the next failure news again.
#include <gtest/gtest.h>

#include "engine/runtime/hooks.h"
#include "game/shell/app/save_failure_report.h"

namespace game::testing {
namespace {

TEST(SaveFailureReport, RepeatedFailuresAreReportedOnceUntilASaveWorks) {
    SaveFailureReport report;
    const uint64_t before = TAV::lastError.writeCount();
    report.failed("/home/ann/.local/share/Tavrine Games/Picture Cross/", "Permission denied");
    EXPECT_EQ(TAV::lastError.writeCount(), before + 1);
    EXPECT_EQ(TAV::lastError.str(),
              "Shell: progress cannot be saved in the folder \"/home/ann/.local/share/Tavrine Games/Picture Cross/\": "
              "Permission denied");
    report.failed("/home/ann/.local/share/Tavrine Games/Picture Cross/", "Permission denied");
    report.failed("/home/ann/.local/share/Tavrine Games/Picture Cross/", "No space left on device");
    EXPECT_EQ(TAV::lastError.writeCount(), before + 1);

    report.saved();
    report.failed("", "the desktop names no folder for application data");
    EXPECT_EQ(TAV::lastError.writeCount(), before + 2);
    EXPECT_EQ(TAV::lastError.str(),
              "Shell: progress cannot be saved: the desktop names no folder for application data");
}

}  // namespace
}  // namespace game::testing
