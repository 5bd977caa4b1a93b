// G_CURSOR: the engine's drawn mouse cursor, a sprite whose image is named
// by a small description ("file" on its root element) and whose top-left
// pixel is the cursor's point.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/g_sprite.h"

namespace TAV {

class G_CURSOR {
public:
    // Reads the description. The first load makes the sprite; later loads
    // change its image (rebinding a bound texture). False when the document
    // cannot be had.
    bool load(std::string_view resourceName);
    // Places the sprite at the mouse position and draws it.
    int draw();

    // Null before the first successful load.
    G_SPRITE* sprite() const { return sprite_.get(); }

private:
    std::unique_ptr<G_SPRITE> sprite_;
};

}  // namespace TAV
