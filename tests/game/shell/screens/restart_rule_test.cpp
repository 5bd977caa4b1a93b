// The pause menu's restart: a heart to spend in an edition with hearts,
// always open in an edition without them.
#include <gtest/gtest.h>

#include "game/puzzle/records/gg_player.h"
#include "game/shell/screens/finish_pause/restart_rule.h"

namespace game::testing {
namespace {

TEST(PauseRestart, NeedsAHeartOnlyWhereHeartsAreSpent) {
    struct Case {
        const char* label;
        bool heartsEdition;
        bool hasProfile;
        int hearts;
        bool allowed;
    };
    const Case cases[] = {
        {"hearts edition, one heart", true, true, 1, true},
        {"hearts edition, no heart", true, true, 0, false},
        {"hearts edition, no profile", true, false, 0, false},
        {"edition without hearts, no heart", false, true, 0, true},
        {"edition without hearts, no profile", false, false, 0, true},
    };
    for (const Case& c : cases) {
        GG_PLAYER profile;
        profile.hearts.count = c.hearts;
        EXPECT_EQ(pauseRestartAllowed(c.heartsEdition, c.hasProfile ? &profile : nullptr), c.allowed) << c.label;
    }
}

}  // namespace
}  // namespace game::testing
