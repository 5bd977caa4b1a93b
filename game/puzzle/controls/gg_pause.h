// GG_PAUSE: the pause button beside the board; a click pauses the scene and
// opens the in-game menu.
#pragma once

#include "game/puzzle/controls/gg_button_control.h"

namespace game {

inline constexpr const char* kPauseFile = "data/share/main/GameProcess pause.xml";
inline constexpr const char* kPauseMenuWindow = "GP_Menu";

class GG_PAUSE : public GGButtonControl {
public:
    bool Load(const char* resourceName = kPauseFile);
    int OnKeyDown(int key) override;
    int OnKeyUp(int key) override;
    // Pauses and opens the pause menu, as a click does.
    void Use();
};

}  // namespace game
