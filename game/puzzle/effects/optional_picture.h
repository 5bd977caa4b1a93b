// Binding a plain picture so that it shows its whole image: a sprite's quad
// starts with every texture coordinate at the image's corner, and only
// strips, animations and tiles set their own.
#pragma once

#include "engine/render/g_sprite.h"

namespace game {

// Binds the image and maps it over the whole quad, however the quad is sized.
inline void BindWholePicture(TAV::G_SPRITE& picture) {
    picture.bindTexture();
    picture.setQuadCoordinates(TAV::TextureRegion{});
}

inline void BindWholePicture(TAV::G_SPRITE* picture) {
    if (picture != nullptr) {
        BindWholePicture(*picture);
    }
}

}  // namespace game
