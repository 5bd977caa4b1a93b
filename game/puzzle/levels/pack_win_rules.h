// The rules a won level applies to the following packs, built from the pack
// descriptions and the edition's switches, for recordLevelWin.
#pragma once

#include "game/puzzle/level_win.h"
#include "game/puzzle/levels/pack_description.h"

namespace game {

// `descriptions` must outlive the rules: they look the stars up when a win
// is recorded, so a reread description list is seen at once.
WinRules PackWinRules(const PackDescriptionList& descriptions, bool packLogicStars, bool freeEdition);

}  // namespace game
