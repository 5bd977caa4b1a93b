// G_WINDOW_SIMPLE: a window with no logic of its own (a screen that needs no
// answer); its clicks only play their sounds and reach the game's callback.
#pragma once

#include "engine/gui/windows/g_window.h"

namespace TAV {

class G_WINDOW_SIMPLE : public G_WINDOW {
public:
    explicit G_WINDOW_SIMPLE(pugi::xml_node description) : G_WINDOW(description) {}

    int onControlEvent(int) override { return 0; }
};

}  // namespace TAV
