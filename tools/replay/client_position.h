// Where a game pixel lies in the window's client area: scripts speak in game
// pixels, the window's messages carry client pixels.
#pragma once

#include "engine/runtime/tc_window.h"
#include "engine/runtime/ts_point.h"

namespace replay {

// The client pixel that the window's own conversion takes back to `game`;
// the same point when there is no window or it is not fullscreen.
TAV::TS_POINT gameToClient(const TAV::TC_WINDOW* window, TAV::TS_POINT game);

}  // namespace replay
