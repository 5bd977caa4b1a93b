// The single game descriptor.
#include "engine/runtime/tc_game.h"

#include "engine/runtime/mode_listener.h"
#include "engine/runtime/tc_file_system.h"
#include "engine/runtime/tc_window.h"

namespace TAV {

TC_GAME* tcGAME = nullptr;

TC_GAME::TC_GAME() {
    // The file system exists before start-up: the data root is fixed by the
    // directory current when the descriptor is first asked for.
    TC_FILE_SYSTEM::instance();
}

TC_GAME* TC_GAME::fGetGame() {
    static TC_GAME game;
    return &game;
}

void TC_GAME::setWindowedOrFullscreen1024x768(bool fullscreenMode) {
    constexpr TS_POINT kSize{1024, 768};
    if (resolution == kSize && fullscreen == fullscreenMode && desktopResolution) {
        return;
    }
    resolution = kSize;
    fullscreen = fullscreenMode;
    desktopResolution = true;
    if (tcWINDOW != nullptr) {
        tcWINDOW->applyMode(kSize.x, kSize.y, fullscreen, desktopResolution);
    }
    if (TIModeListener* listener = modeListener()) {
        listener->modeChanged(kSize.x, kSize.y, fullscreen, desktopResolution);
    }
}

void TC_GAME::reset() {
    *this = TC_GAME();
}

}  // namespace TAV
