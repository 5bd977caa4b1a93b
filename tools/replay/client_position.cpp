// Game pixels to client pixels, the inverse of the window's conversion.
#include "tools/replay/client_position.h"

#include <cmath>

namespace replay {

// The window rounds (client - offset) / scale down; the smallest client pixel
// at or past game * scale + offset maps back, except where float rounding
// leaves it one short, which the check corrects.
TAV::TS_POINT gameToClient(const TAV::TC_WINDOW* window, TAV::TS_POINT game) {
    if (window == nullptr || !window->desktopResolution()) {
        return game;
    }
    const float scale = window->pictureScale();
    const TAV::TS_VECTOR2 offset = window->pictureOffset();
    TAV::TS_POINT client{static_cast<int>(std::ceil(static_cast<float>(game.x) * scale + offset.x)),
                         static_cast<int>(std::ceil(static_cast<float>(game.y) * scale + offset.y))};
    if (window->screenToGame(client).x < game.x) {
        client.x += 1;
    }
    if (window->screenToGame(client).y < game.y) {
        client.y += 1;
    }
    return client;
}

}  // namespace replay
