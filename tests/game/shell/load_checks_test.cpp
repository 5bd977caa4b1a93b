// Data faults that loading goes on without are said by name: each screen
// window the list lacks, and each tutorial entry for a level no pack has.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/gui/windows/g_window_simple.h"
#include "engine/gui/windows/g_window_manager.h"
#include "engine/runtime/hooks.h"
#include "game/puzzle/records/gg_player.h"
#include "game/shell/loading/load_checks.h"

namespace game::testing {
namespace {

// A window list holding every screen window but `missing`.
void addScreenWindowsBut(TAV::G_WINDOW_MANAGER& windows, std::string_view missing) {
    // Each name in kScreenWindows is compared to `missing` by its text through std::string_view,
    // not by pointer. Every name that differs gets its own window in the list.
    for (const char* name : kScreenWindows) {
        if (name != missing) {
            pugi::xml_document description;
            // A one-element description that sets only the `_name` attribute is all each window is
            // given here.
            description.append_child("w").append_attribute("_name").set_value(name);
            windows.add(std::make_unique<TAV::G_WINDOW_SIMPLE>(description.document_element()));
        }
    }
}

TEST(LoadChecks, EachMissingScreenWindowIsReportedByName) {
    // Guard: both names must be in kScreenWindows, so the loop below also covers them.
    for (const char* named : {"Players_EditBox", "Levels"}) {
        EXPECT_NE(std::find(kScreenWindows.begin(), kScreenWindows.end(), std::string_view(named)),
                  kScreenWindows.end())
            << named;
    }
    // Each pass uses a fresh manager, so exactly one window is absent when the check runs.
    for (const char* missing : kScreenWindows) {
        TAV::G_WINDOW_MANAGER windows;
        addScreenWindowsBut(windows, missing);
        // lastError is global and keeps its count across checks. The count is therefore read per
        // pass, and only the difference is judged.
        const uint64_t before = TAV::lastError.writeCount();
        reportMissingScreenWindows(windows, "scenes.xml");
        EXPECT_EQ(TAV::lastError.writeCount(), before + 1) << missing;
        // The message carries both the list name passed in and the absent window's name.
        EXPECT_EQ(TAV::lastError.str(), std::string("Shell: the window list \"scenes.xml\" gives no \"") + missing +
                                            "\" window; what opens it does nothing");
    }
    TAV::G_WINDOW_MANAGER complete;
    addScreenWindowsBut(complete, "");
    // The count for the complete list must not move at all.
    const uint64_t before = TAV::lastError.writeCount();
    reportMissingScreenWindows(complete, "scenes.xml");
    EXPECT_EQ(TAV::lastError.writeCount(), before) << "a complete list is no news";
}

struct TutorialCase {
    const char* entry;
    // When this is not empty, it is the text expected right after "Tutorial: the steps for ".
    const char* reported;  // empty when the entry names a level
};

TEST(LoadChecks, TutorialEntriesForLevelsNoPackHasAreReported) {
    // The levels are spread over two packs. Id 20, which sits only in the second pack, is expected
    // to count as known.
    GG_PLAYER templatePlayer;
    templatePlayer.packs.resize(2);
    templatePlayer.packs[0].levels.resize(2);
    templatePlayer.packs[0].levels[0].id = 0;
    templatePlayer.packs[0].levels[1].id = 1;
    templatePlayer.packs[1].levels.resize(1);
    templatePlayer.packs[1].levels[0].id = 20;
    // Ids 1 and 20 exist, so they need no report. Id 7 is in no pack. An entry without an id is
    // reported with an empty name.
    const TutorialCase cases[] = {
        {"<level id='1'/>", ""},
        {"<level id='20'/>", ""},
        {"<level id='7'/>", "level \"7\""},
        {"<level/>", "level \"\""},
    };
    for (const TutorialCase& test : cases) {
        pugi::xml_document tutorial;
        // The entry is wrapped in a `<tutorial>` root, and that root element is what is checked.
        tutorial.load_string((std::string("<tutorial>") + test.entry + "</tutorial>").c_str());
        const uint64_t before = TAV::lastError.writeCount();
        reportDanglingTutorialEntries(tutorial.document_element(), templatePlayer);
        const bool reported = TAV::lastError.writeCount() != before;
        // An empty `reported` string marks a case where no message is expected.
        EXPECT_EQ(reported, test.reported[0] != '\0') << test.entry;
        if (reported) {
            // Only the start of the message and the level named in it are checked, by search
            // rather than equality.
            EXPECT_NE(TAV::lastError.str().find(std::string("Tutorial: the steps for ") + test.reported),
                      std::string::npos)
                << TAV::lastError.str();
        }
    }
}

}  // namespace
}  // namespace game::testing
