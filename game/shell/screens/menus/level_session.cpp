// The game's one level session.
#include "game/shell/screens/menus/level_session.h"

namespace game {

LevelSession& levelSession() {
    static LevelSession session;
    return session;
}

}  // namespace game
