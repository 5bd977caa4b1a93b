// GG_WINDOW_TITLE: the title screen's buttons: play, options and quit.
#pragma once

#include "engine/gui/windows/g_window.h"

namespace game {

inline constexpr int kTitlePlayId = 1;
inline constexpr int kTitleOptionsId = 2;
inline constexpr int kTitleQuitId = 3;

class GG_WINDOW_TITLE : public TAV::G_WINDOW {
public:
    explicit GG_WINDOW_TITLE(pugi::xml_node description) : G_WINDOW(description) {}

    int onControlEvent(int id) override;
};

}  // namespace game
