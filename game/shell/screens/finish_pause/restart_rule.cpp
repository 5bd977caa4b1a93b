// The pause menu's restart rule.
#include "game/shell/screens/finish_pause/restart_rule.h"

#include "game/puzzle/records/gg_player.h"

namespace game {

bool pauseRestartAllowed(bool heartsEdition, const GG_PLAYER* profile) {
    return !heartsEdition || (profile != nullptr && profile->hearts.count >= 1);
}

}  // namespace game
