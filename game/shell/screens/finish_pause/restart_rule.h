// When the pause menu may restart the level. An edition with hearts needs a
// heart to spend on the restart; an edition without hearts never takes one
// (its profiles may hold none at all), so there the restart is always open.
#pragma once

namespace game {

class GG_PLAYER;

bool pauseRestartAllowed(bool heartsEdition, const GG_PLAYER* profile);

}  // namespace game
