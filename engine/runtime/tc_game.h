// TC_GAME: the game descriptor (title, resolution, fullscreen, pacing) and the
// engine's service pointers. Exactly one exists, reached through tcGAME.
#pragma once

#include <string>

#include "engine/runtime/tc_timer.h"
#include "engine/runtime/ts_point.h"

namespace TAV {

class TC_THREAD;

class TC_GAME {
public:
    static TC_GAME* fGetGame();

    bool fullscreen = false;
    bool desktopResolution = false;
    bool running = false;
    std::string title = "Tavrine Game";
    TS_POINT desktopSize{0, 0};
    TS_POINT resolution{1024, 768};
    int drawsPerSecond = 0;
    int drawRateLimit = 60;
    int updatesPerSecond = 0;
    int updateRateLimit = 0;
    float drawTime = 0.0f;
    float updateTime = 0.0f;
    TC_TIMER loopTimer;
    int drawCount = 0;
    int updateCount = 0;
    TC_THREAD* audioThread = nullptr;

    // Switches to 1024x768 windowed or fullscreen (desktop resolution); does
    // nothing when that is already the state.
    void setWindowedOrFullscreen1024x768(bool fullscreenMode);

    // Puts the descriptor back to its defaults (tests build several games in
    // one process).
    void reset();

private:
    TC_GAME();
};

extern TC_GAME* tcGAME;

}  // namespace TAV
