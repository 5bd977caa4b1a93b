// Binding a picture that a description may leave out.
#pragma once

#include "engine/render/g_sprite.h"

namespace game {

inline void BindIfPresent(TAV::G_SPRITE* picture) {
    if (picture != nullptr) {
        picture->bindTexture();
    }
}

}  // namespace game
