// Loading and releasing the textures and fonts of the gameplay scene.
#include "game/puzzle/gameplay/gg_gameplay.h"
#include "game/puzzle/effects/optional_picture.h"

#include "engine/render/font_catalogue.h"

namespace game {

using namespace TAV;

namespace {

// This is the null-tolerant counterpart of BindIfPresent, used for the optional sprites.
void unbindIfPresent(G_SPRITE* sprite) {
    if (sprite != nullptr) {
        sprite->unbindTexture();
    }
}

}  // namespace

// The resourcesLoaded flag pairs each load with one release, so repeated calls without the
// opposite call do nothing.
void GG_GAMEPLAY::LoadResources() {
    if (resourcesLoaded) {
        return;
    }
    BindIfPresent(backgroundSprite.get());
    ambient.LoadResources();
    controls.LoadResources();
    for (G_SPRITE* sprite : {settings.blockSprite.get(), settings.selection.get(), settings.selectionYes.get(),
                             settings.selectionNo.get()}) {
        BindIfPresent(sprite);
    }
    fillLook_.bindTexture();
    crossLook_.bindTexture();
    lockLook_.bindTexture();
    finaleTemplate.bindTexture();
    // When the global fontCatalogue is null, the process loads from an empty catalogue that exists
    // only for this call.
    const FontCatalogue noFonts;
    process.LoadResources(fontCatalogue != nullptr ? *fontCatalogue : noFonts);
    hintFly.LoadResources();
    bonusEffects.description.LoadResources();
    resourcesLoaded = true;
}

// Release runs in the reverse order of LoadResources.
void GG_GAMEPLAY::ReleaseResources() {
    if (!resourcesLoaded) {
        return;
    }
    bonusEffects.description.ReleaseResources();
    hintFly.ReleaseResources();
    process.ReleaseResources();
    finaleTemplate.unbindTexture();
    lockLook_.unbindTexture();
    crossLook_.unbindTexture();
    fillLook_.unbindTexture();
    for (G_SPRITE* sprite : {settings.selectionNo.get(), settings.selectionYes.get(), settings.selection.get(),
                             settings.blockSprite.get()}) {
        unbindIfPresent(sprite);
    }
    controls.ReleaseResources();
    ambient.ReleaseResources();
    unbindIfPresent(backgroundSprite.get());
    resourcesLoaded = false;
}

}  // namespace game
