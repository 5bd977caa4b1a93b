// GG_WINDOW_SUNIME: a counter of the menu frame: the profile's stars (label
// 1) and coins (label 2), the coins refreshed once a second while it shows.
#pragma once

#include "engine/gui/windows/g_window.h"

namespace game {

inline constexpr int kCounterStarsId = 1;
inline constexpr int kCounterCoinsId = 2;

class GG_WINDOW_SUNIME : public TAV::G_WINDOW {
public:
    explicit GG_WINDOW_SUNIME(pugi::xml_node description) : G_WINDOW(description) {}

    void onBeforeShow() override;
    void onSecond() override;
    int onControlEvent(int) override { return 0; }

private:
    void showCoins();
};

}  // namespace game
