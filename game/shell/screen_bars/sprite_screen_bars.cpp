// Loading, placing and drawing the two screen bar sprites.
#include "game/shell/screen_bars/sprite_screen_bars.h"

#include "engine/render/tc_render.h"
#include "engine/render/ts_render_state.h"

namespace game {

namespace {

using TAV::G_SPRITE;
using TAV::TS_POINT;

// These are long, so the cross products in draw are computed in long.
constexpr long kGameWidth = 1024;
constexpr long kGameHeight = 768;

std::unique_ptr<G_SPRITE> loadBar(pugi::xml_node node) {
    auto bar = std::make_unique<G_SPRITE>(node);
    bar->ownTransform();
    bar->bindTexture();
    // Wrapping in U and V makes coordinates past 1 repeat the picture.
    bar->setRenderState(bar->renderState() | TAV::RenderState::kWrapU | TAV::RenderState::kWrapV);
    return bar;
}

TS_POINT textureSize(const G_SPRITE& bar) {
    // Without a renderer the size is zero, and drawBar then draws nothing.
    return TAV::tcRENDER != nullptr ? TAV::tcRENDER->textureSize(bar.texture()) : TS_POINT{};
}

}  // namespace

void SpriteScreenBars::load(pugi::xml_node ear) {
    tile_ = loadBar(ear.child("ear_tile"));
    line_ = loadBar(ear.child("ear_line"));
}

void SpriteScreenBars::release() {
    // Each bar is unbound and destroyed only if it is present, so calling release twice is
    // harmless.
    for (std::unique_ptr<G_SPRITE>* bar : {&tile_, &line_}) {
        if (*bar != nullptr) {
            (*bar)->unbindTexture();
            bar->reset();
        }
    }
}

void SpriteScreenBars::draw(TS_POINT display) const {
    // The shapes are compared by cross-multiplying: 1280x960 gives 983040 on both sides, so no
    // bars are drawn.
    const bool sameShape = display.x * kGameHeight == display.y * kGameWidth;
    if (!loaded() || display.x < 1 || display.y < 1 || sameShape) {
        return;
    }
    // The line's texture size is passed so that the line keeps its thickness.
    const ScreenBarLayout layout = screenBarLayout(display, barSideFor(display), textureSize(*line_));
    drawBar(*tile_, layout.tile);
    drawBar(*line_, layout.line);
}

void SpriteScreenBars::drawBar(G_SPRITE& bar, const BarLayout& layout) {
    const TS_POINT texture = textureSize(bar);
    // A zero size, such as a zero margin, or an unknown texture size draws nothing.
    if (layout.size.x <= 0 || layout.size.y <= 0 || texture.x <= 0 || texture.y <= 0) {
        return;
    }
    bar.setSize(static_cast<float>(layout.size.x), static_cast<float>(layout.size.y));
    // The picture repeats over the bar instead of stretching.
    bar.setQuadCoordinates(
        {0.0f, 0.0f, static_cast<float>(layout.size.x) / texture.x, static_cast<float>(layout.size.y) / texture.y});
    // The same sprite is drawn twice, once on each side, changing only its hot spot and position.
    for (const BarPlacement& placement : layout.placements) {
        bar.setSpriteHotSpot(placement.hotSpot);
        bar.transform()->position = {placement.position.x, placement.position.y, 0.0f};
        bar.draw();
    }
}

}  // namespace game
