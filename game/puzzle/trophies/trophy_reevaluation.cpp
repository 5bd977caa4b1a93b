// Rebuilding the won trophies when the selected profile changes.
#include "game/puzzle/trophies/trophy_reevaluation.h"

#include "game/puzzle/records/gg_player.h"
#include "game/puzzle/trophies/profile_measures.h"
#include "game/puzzle/trophies/trophy_rules.h"

namespace game {

// The same profile pointer, once evaluated, changes nothing and returns false. After forget(),
// even the same address is rebuilt. The first call with null also counts as a change and clears
// every flag.
bool TrophyReevaluation::forProfile(GG_PLAYER* profile, TAV::gTrophyList& trophies, int packCount) {
    if (evaluated_ && profile == last_) {
        return false;
    }
    last_ = profile;
    evaluated_ = true;
    if (profile == nullptr) {
        trophies.resetAchieved();
    } else {
        reevaluateTrophies(trophies, measureProfile(*profile, packCount));
    }
    return true;
}

}  // namespace game
