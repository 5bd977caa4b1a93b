// GG_WINDOW_GAME_MENU: "GP_Menu", the pause menu over a running level:
// resume, restart, leave, options and shop.
#pragma once

#include "engine/gui/windows/g_window.h"

namespace game {

inline constexpr int kPauseResumeId = 1;
inline constexpr int kPauseRestartId = 2;
inline constexpr int kPauseLeaveId = 3;
inline constexpr int kPauseOptionsId = 4;
inline constexpr int kPauseShopId = 5;

class GG_WINDOW_GAME_MENU : public TAV::G_WINDOW {
public:
    explicit GG_WINDOW_GAME_MENU(pugi::xml_node description) : G_WINDOW(description) {}

    // Restart needs a heart to spend.
    void onShowStarted() override;
    int onControlEvent(int id) override;
};

}  // namespace game
