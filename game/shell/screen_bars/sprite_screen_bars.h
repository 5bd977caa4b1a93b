// The screen bars as two sprites ("ear_tile" and "ear_line" of "data
// data.xml"), repeating their pictures over whatever size the desktop needs.
#pragma once

#include <memory>

#include "engine/render/g_sprite.h"
#include "game/shell/screen_bars/screen_bar_layout.h"
#include "game/shell/screen_bars/screen_bars.h"

namespace game {

class SpriteScreenBars final : public ScreenBars {
public:
    void load(pugi::xml_node ear) override;
    void release() override;

    // The last drawing of a frame, beside the game picture fitted into
    // `display` (the desktop, or the window's client area); nothing when the
    // shapes agree or the display is unknown.
    void draw(TAV::TS_POINT display) const;

    bool loaded() const { return tile_ != nullptr && line_ != nullptr; }

private:
    static void drawBar(TAV::G_SPRITE& bar, const BarLayout& layout);

    std::unique_ptr<TAV::G_SPRITE> tile_;
    std::unique_ptr<TAV::G_SPRITE> line_;
};

}  // namespace game
