// TrophyReevaluation: rebuilds the trophies' won flags when another profile
// is selected; selecting the same profile again keeps the flags won since.
#pragma once

#include "engine/player/g_trophy_list.h"

namespace game {

class GG_PLAYER;

class TrophyReevaluation {
public:
    // True when `profile` differs from the last one and the flags were
    // rebuilt from it (all cleared when there is no profile).
    bool forProfile(GG_PLAYER* profile, TAV::gTrophyList& trophies, int packCount);
    // After a profile is destroyed: its address may come back for another.
    void forget() { evaluated_ = false; }

private:
    const GG_PLAYER* last_ = nullptr;
    bool evaluated_ = false;
};

}  // namespace game
